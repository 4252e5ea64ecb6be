/*
 * Unpacks an atlas page in pieces, so that the caller need not hold all its pixels at once. The
 * constructor checks the header and takes the size from it; each `read` then continues the same
 * zstd stream. The packed bytes are viewed, not copied, and must outlive the reader.
 */
#include "platform/display/AtfReader.hpp"

#include <zstd.h>

#include <stdexcept>

namespace boxcar {

namespace {

constexpr std::string_view MAGIC = "BXTX";
constexpr std::size_t HEADER_SIZE = 12;
constexpr std::uint32_t MAX_SIDE = 4096;

int readSide(std::string_view bytes) {
    std::uint32_t value = 0;
    // The lowest byte comes first: 0, 2, 0, 0 reads as 512.
    for (int index = 3; index >= 0; --index)
        value = value << 8 | static_cast<std::uint8_t>(bytes[index]);
    if (value == 0 || value > MAX_SIDE)
        throw std::runtime_error("the atlas page has an impossible size");
    return static_cast<int>(value);
}

} // namespace

AtfReader::AtfReader(std::string_view bytes) : _stream(ZSTD_createDCtx(), ZSTD_freeDCtx) {
    if (bytes.size() < HEADER_SIZE || !bytes.starts_with(MAGIC))
        throw std::runtime_error("not an atlas page");
    _width = readSide(bytes.substr(4));
    _height = readSide(bytes.substr(8));
    // Four bytes a pixel, so 512 by 256 makes 524288.
    _bytesLeft = std::size_t{4} * _width * _height;
    _packed = bytes.substr(HEADER_SIZE);
    // What the stream says it holds, where it says so, tells a wrong size before anything is unpacked.
    const auto content = ZSTD_getFrameContentSize(_packed.data(), _packed.size());
    if (content == ZSTD_CONTENTSIZE_ERROR || (content != ZSTD_CONTENTSIZE_UNKNOWN && content != _bytesLeft))
        throw std::runtime_error("the atlas page is damaged");
}

void AtfReader::read(std::span<std::uint8_t> pixels) {
    ZSTD_inBuffer input{_packed.data(), _packed.size(), 0};
    ZSTD_outBuffer output{pixels.data(), pixels.size(), 0};
    const std::size_t status = ZSTD_decompressStream(_stream.get(), &output, &input);
    _packed.remove_prefix(input.pos);
    _bytesLeft -= output.pos;

    const bool hasEnded = status == 0;
    // Zstd returns 0 once the frame is complete. Each call must fill its span, and the frame must
    // end exactly with the last pixel, neither sooner nor later.
    if (ZSTD_isError(status) || output.pos < output.size || hasEnded != (_bytesLeft == 0))
        throw std::runtime_error("the atlas page is damaged");
}

} // namespace boxcar
