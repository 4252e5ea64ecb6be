#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace boxcar {

/// Where a picture is wholly opaque, in square blocks of its pixels: a quad drawn from such a part hides all that lies
/// beneath it, which then need not be drawn.
class OpaqueMap {
public:
    static constexpr int BLOCK = 8;

    /// Knows of no opaque pixel.
    OpaqueMap() = default;
    /// For a picture of that size, whose rows arrive in order through `addRows`; until its last row has come, it knows
    /// of no opaque pixel.
    OpaqueMap(int width, int height);

    /// The next whole rows of RGBA pixels; all but the last call bring a multiple of `BLOCK` rows.
    void addRows(std::span<const std::uint8_t> pixels);
    /// Whether every pixel of the columns `left` to `right` and the rows `top` to `bottom`, all of them included, is
    /// opaque. False for any pixel outside the picture.
    bool isOpaque(int left, int top, int right, int bottom) const;

private:
    int _width = 0;
    int _height = 0;
    int _columns = 0;
    int _rowsAdded = 0;
    /// One bit for each block, row by row: whether some pixel of it is not opaque. Under half a megabyte for all the
    /// game's pages.
    std::vector<std::uint64_t> _isOpen;
};

} // namespace boxcar
