#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace boxcar {

/// 0xRRGGBB.
using Color = std::uint32_t;

/// Pixels in main memory: premultiplied RGBA bytes, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    static Bitmap filled(int width, int height, Color color);

    /// Reads an atlas page (see `AtfReader`). Throws for anything else.
    static Bitmap decodeAtf(std::string_view bytes);
    /// Reads a PNG or JPEG file. Throws for anything else.
    static Bitmap decodeImage(std::string_view bytes);

    Color colorAt(int x, int y) const;
    void savePng(const std::string& path) const;

    bool operator==(const Bitmap&) const = default;
};

} // namespace boxcar
