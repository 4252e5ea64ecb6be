/*
 * Condenses a picture's alpha into one bit per block, set where the block has a pixel that is not
 * opaque, and answers queries from those bits alone. `addRows` ANDs the pixels of each block
 * together and sets bits; `isOpaque` looks for a set bit among the blocks that a range touches.
 * Bits start at zero, which reads as opaque, so no answer counts until `_rowsAdded` reaches the
 * height.
 */
#include "platform/display/OpaqueMap.hpp"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

namespace boxcar {

// Both divisions round up: 20x10 pixels make 3 columns and 2 rows of blocks, whose 6 bits take one
// word.
OpaqueMap::OpaqueMap(int width, int height)
    : _width(width), _height(height), _columns((width + BLOCK - 1) / BLOCK),
      _isOpen((std::size_t(_columns) * ((height + BLOCK - 1) / BLOCK) + 63) / 64) {}

namespace {

/// Whether any bit from `first` to before `last` is set.
bool anyIn(const std::vector<std::uint64_t>& words, std::size_t first, std::size_t last) {
    // Goes word by word. From 60 to 70 it tests the top 4 bits of word 0, then the low 6 of word
    // 1.
    for (std::size_t index = first; index < last;) {
        const std::size_t end = std::min(last, (index / 64 + 1) * 64);
        const std::uint64_t bits = words[index / 64] >> (index % 64);
        // A full word is tested without a mask, since shifting a 64-bit value by 64 is undefined.
        const std::size_t count = end - index;
        if ((count == 64 ? bits : bits & ((std::uint64_t{1} << count) - 1)) != 0)
            return true;
        index = end;
    }
    return false;
}

} // namespace

void OpaqueMap::addRows(std::span<const std::uint8_t> pixels) {
    const std::size_t rowBytes = std::size_t{4} * _width;
    const int count = rowBytes == 0 ? 0 : static_cast<int>(pixels.size() / rowBytes);
    // Each block is judged within a single call, so a call must start on a block's first row.
    // After one that brought 5 rows, the next throws.
    if (_rowsAdded % BLOCK != 0 || _rowsAdded + count > _height)
        throw std::logic_error("Rows out of order for an opaque map");
    // Four pixels at a time: an AND over a block's pixels keeps the alpha bytes at 255 only if all of them are.
    using Four = std::uint32_t __attribute__((vector_size(16)));
    static_assert(std::endian::native == std::endian::little, "the alpha byte of RGBA is a pixel's highest");
    constexpr std::uint32_t ALPHA = 0xFF000000;
    constexpr int FOURS = BLOCK / 4;
    const int wholeColumns = _width / BLOCK;
    std::vector<Four> all(_columns);
    for (int firstRow = 0; firstRow < count; firstRow += BLOCK) {
        // All bits set, the neutral start for an AND.
        std::ranges::fill(all, Four{} - 1);
        std::uint32_t rest = ~std::uint32_t{0};
        for (int row = firstRow; row < std::min(firstRow + BLOCK, count); ++row) {
            const std::uint8_t* const line = pixels.data() + row * rowBytes;
            for (int column = 0; column < wholeColumns; ++column) {
                Four block[FOURS];
                // Copied rather than cast, as the bytes need not be aligned for a vector.
                std::memcpy(block, line + std::size_t{4} * BLOCK * column, sizeof block);
                for (int four = 1; four < FOURS; ++four)
                    block[0] &= block[four];
                all[column] &= block[0];
            }
            // The pixels past the last whole block.
            for (int x = wholeColumns * BLOCK; x < _width; ++x) {
                std::uint32_t pixel;
                std::memcpy(&pixel, line + std::size_t{4} * x, sizeof pixel);
                rest &= pixel;
            }
        }
        // The bit of the first block in this row of blocks. It relies on `_rowsAdded` still being
        // the count before this call.
        const std::size_t first = std::size_t((_rowsAdded + firstRow) / BLOCK) * _columns;
        const auto markOpen = [&](int column, bool isOpen) {
            if (isOpen)
                _isOpen[(first + column) / 64] |= std::uint64_t{1} << ((first + column) % 64);
        };
        for (int column = 0; column < wholeColumns; ++column) {
            const Four& block = all[column];
            markOpen(column, ((block[0] & block[1] & block[2] & block[3]) & ALPHA) != ALPHA);
        }
        // Only a width that is no multiple of `BLOCK` has this narrower column. Otherwise the bit
        // would belong to the next row of blocks.
        if (wholeColumns < _columns)
            markOpen(wholeColumns, (rest & ALPHA) != ALPHA);
    }
    _rowsAdded += count;
}

bool OpaqueMap::isOpaque(int left, int top, int right, int bottom) const {
    // Until its last row has come, the map knows nothing.
    if (_height == 0 || _rowsAdded < _height || left < 0 || top < 0 || right >= _width || bottom >= _height ||
        left > right || top > bottom)
        return false;
    // `last` is one past the end: pixels 5 to 17 touch blocks 0 to 2, so it is 3.
    const std::size_t first = left / BLOCK, last = right / BLOCK + 1;
    // Whole blocks are tested, so a translucent pixel just outside the range, but in a block it
    // touches, also gives false. The answer errs only towards drawing too much.
    for (int row = top / BLOCK; row <= bottom / BLOCK; ++row)
        if (anyIn(_isOpen, std::size_t(row) * _columns + first, std::size_t(row) * _columns + last))
            return false;
    return true;
}

} // namespace boxcar
