#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace boxcar {

/// Where a picture is wholly opaque, and where wholly clear, in square blocks of its pixels: a quad drawn from an
/// opaque part hides all that lies beneath it, and one drawn from a clear part changes nothing, so neither needs to be
/// drawn.
class AlphaMap {
public:
    static constexpr int BLOCK = 8;

    /// Knows of no opaque or clear pixel.
    AlphaMap() = default;
    /// For a picture of that size, whose rows arrive in order through `addRows`; until its last row has come, it knows
    /// of no opaque or clear pixel.
    AlphaMap(int width, int height);

    /// The next whole rows of premultiplied RGBA pixels; all but the last call bring a multiple of `BLOCK` rows.
    void addRows(std::span<const std::uint8_t> pixels);
    /// Whether every pixel of the columns `left` to `right` and the rows `top` to `bottom`, all of them included, is
    /// opaque. False for any pixel outside the picture.
    bool isOpaque(int left, int top, int right, int bottom) const {
        return isAll(_notOpaque, left, top, right, bottom);
    }
    /// The same for clear pixels, all of whose bytes are 0.
    bool isClear(int left, int top, int right, int bottom) const { return isAll(_notClear, left, top, right, bottom); }

private:
    /// Per block, whether some pixel of it is not so, and once the picture is complete, instead, how many blocks above
    /// and to the left of each block, itself included, are not wholly so: the count of any rectangle of blocks then
    /// takes four look-ups.
    struct Counts {
        std::vector<std::uint8_t> isNot;
        std::vector<int> before;
    };

    bool isAll(const Counts& counts, int left, int top, int right, int bottom) const;
    void sum(Counts& counts) const;

    int _width = 0;
    int _height = 0;
    int _columns = 0;
    int _rows = 0;
    int _rowsAdded = 0;
    Counts _notOpaque;
    Counts _notClear;
};

} // namespace boxcar
