/*
 * Cuts a texture into nine cells and draws each into the matching cell of the current size.
 * Columns and rows go through the same `stretch`, which keeps the outer two at their source length
 * and gives the middle what remains.
 */
#include "platform/controls/SlicedImage.hpp"

#include "platform/display/Painter.hpp"

#include <array>

namespace boxcar {

namespace {

using Edges = std::array<double, 4>;

/// Where the slices' edges come to lie on a side of `length`. The ends shrink only when they do not fit.
Edges stretch(const Edges& source, double length) {
    // Edges 0, 10, 90, 100 on a length of 60 become 0, 10, 50, 60. On a length of 10 the scale is
    // 0.5, which gives 0, 5, 5, 10 and an empty middle.
    const double head = source[1];
    const double tail = source[3] - source[2];
    const double scale = head + tail > length ? length / (head + tail) : 1;
    return {0, head * scale, length - tail * scale, length};
}

Rect cell(const Edges& columns, const Edges& rows, int column, int row) {
    return Rect::between(columns[column], rows[row], columns[column + 1], rows[row + 1]);
}

} // namespace

Scale9Image::Scale9Image(Ptr<Texture> texture, const Rect& grid)
    : _texture(std::move(texture)), _grid(grid), _size(require(_texture).size()) {}

void Scale9Image::render(Painter& painter) {
    const Edges sourceColumns{0, _grid.x, _grid.right(), _texture->width()};
    const Edges sourceRows{0, _grid.y, _grid.bottom(), _texture->height()};
    const Edges columns = stretch(sourceColumns, _size.width);
    const Edges rows = stretch(sourceRows, _size.height);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            _texture->draw(painter, cell(sourceColumns, sourceRows, column, row), cell(columns, rows, column, row));
}

} // namespace boxcar
