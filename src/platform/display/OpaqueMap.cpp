#include "platform/display/OpaqueMap.hpp"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

namespace boxcar {

OpaqueMap::OpaqueMap(int width, int height)
    : _width(width), _height(height), _columns((width + BLOCK - 1) / BLOCK), _rows((height + BLOCK - 1) / BLOCK),
      _isOpen(std::size_t(_columns) * _rows) {}

void OpaqueMap::addRows(std::span<const std::uint8_t> pixels) {
    const std::size_t rowBytes = std::size_t{4} * _width;
    const int count = rowBytes == 0 ? 0 : static_cast<int>(pixels.size() / rowBytes);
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
        std::ranges::fill(all, Four{} - 1);
        std::uint32_t rest = ~std::uint32_t{0};
        for (int row = firstRow; row < std::min(firstRow + BLOCK, count); ++row) {
            const std::uint8_t* const line = pixels.data() + row * rowBytes;
            for (int column = 0; column < wholeColumns; ++column) {
                Four block[FOURS];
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
        std::uint8_t* const open = _isOpen.data() + std::size_t((_rowsAdded + firstRow) / BLOCK) * _columns;
        for (int column = 0; column < wholeColumns; ++column) {
            const Four& block = all[column];
            open[column] = ((block[0] & block[1] & block[2] & block[3]) & ALPHA) != ALPHA;
        }
        if (wholeColumns < _columns)
            open[wholeColumns] = (rest & ALPHA) != ALPHA;
    }
    _rowsAdded += count;
    if (_rowsAdded < _height || !_openBefore.empty())
        return;
    _openBefore.assign(std::size_t(_columns + 1) * (_rows + 1), 0);
    const auto at = [&](int column, int row) -> int& {
        return _openBefore[std::size_t(row) * (_columns + 1) + column];
    };
    for (int row = 0; row < _rows; ++row)
        for (int column = 0; column < _columns; ++column)
            at(column + 1, row + 1) = _isOpen[std::size_t(row) * _columns + column] + at(column, row + 1) +
                                      at(column + 1, row) - at(column, row);
    _isOpen = {};
}

bool OpaqueMap::isOpaque(int left, int top, int right, int bottom) const {
    if (_openBefore.empty() || left < 0 || top < 0 || right >= _width || bottom >= _height || left > right ||
        top > bottom)
        return false;
    const int first = left / BLOCK, last = right / BLOCK + 1, high = top / BLOCK, low = bottom / BLOCK + 1;
    const auto at = [&](int column, int row) { return _openBefore[std::size_t(row) * (_columns + 1) + column]; };
    return at(last, low) - at(first, low) - at(last, high) + at(first, high) == 0;
}

} // namespace boxcar
