#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

struct ZSTD_DCtx_s;

namespace boxcar {

/// Unpacks an atlas page piece by piece, so that a large one never lies in main memory as a whole. The file is "BXTX",
/// width and height as little-endian 32-bit numbers, and the pixels of a `Bitmap` compressed with zstd.
class AtfReader {
public:
    /// Throws for anything but an atlas page, and for one whose stream holds another size. The bytes must outlive the
    /// reader.
    explicit AtfReader(std::string_view bytes);

    int width() const { return _width; }
    int height() const { return _height; }

    /// Fills `pixels` with the next ones. Throws when the file is damaged.
    void read(std::span<std::uint8_t> pixels);

private:
    std::shared_ptr<ZSTD_DCtx_s> _stream;
    std::string_view _packed;
    std::size_t _bytesLeft = 0;
    int _width = 0;
    int _height = 0;
};

} // namespace boxcar
