/*
 * Packs boxes onto one page without overlaps, looking for the smallest area. `layOut` tries a
 * range of page widths; for each, `stack` drops the boxes, tallest first, into the lowest gap that
 * `lowestPlace` finds.
 */
#include "Layout.hpp"

#include <algorithm>
#include <numeric>
#include <optional>
#include <stdexcept>

namespace boxcar::atlas {

namespace {

constexpr int MAX_PAGE_SIDE = 4096;
constexpr int PAGE_WIDTH_STEP = 128;
constexpr Size EMPTY_PAGE{4, 4};

/// The lowest place for a box on a skyline, which holds the filled height of each column.
Point lowestPlace(const std::vector<int>& skyline, int width) {
    std::optional<Point> best;
    for (int x = 0; x + width <= std::ssize(skyline); ++x) {
        // A column level with its left neighbour can be skipped: starting one column earlier is
        // never higher. For heights 3 3 1 1 2 and a width of 2, only x = 0 and x = 2 are measured,
        // and (2, 1) wins.
        if (x > 0 && skyline[x] == skyline[x - 1])
            continue;
        const int y = *std::max_element(skyline.begin() + x, skyline.begin() + x + width);
        // The strict comparison keeps the leftmost of equally low places.
        if (!best || y < best->y)
            best = {x, y};
    }
    return best.value();
}

Layout stack(const std::vector<Size>& boxes, const std::vector<std::size_t>& order, int pageWidth) {
    Layout layout{EMPTY_PAGE, std::vector<Point>(boxes.size())};
    std::vector<int> skyline(pageWidth);
    for (const std::size_t index : order) {
        const auto [width, height] = boxes[index];
        const Point place = lowestPlace(skyline, width);
        std::fill_n(skyline.begin() + place.x, width, place.y + height);
        // Stored under the box's own index, so positions match the caller's order and not the
        // sorted one.
        layout.positions[index] = place;
        // The page grows only as far as the boxes reach, so it may end up narrower than
        // `pageWidth`.
        layout.page = {std::max(layout.page.width, place.x + width), std::max(layout.page.height, place.y + height)};
    }
    return layout;
}

} // namespace

Layout layOut(const std::vector<Size>& boxes) {
    std::vector<std::size_t> tallestFirst(boxes.size());
    std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
    // A stable sort keeps boxes of equal height in the order given, so the same input yields the
    // same layout.
    std::ranges::stable_sort(tallestFirst, std::greater{}, [&](std::size_t index) { return boxes[index].height; });
    const int widest = boxes.empty() ? 0 : std::ranges::max(boxes, {}, &Size::width).width;

    std::optional<Layout> best;
    // Tries 4096, 3968 and so on, stopping before the widest box no longer fits. If that box is
    // wider than 4096, nothing is tried and the error below is thrown.
    for (int width = MAX_PAGE_SIDE; width >= widest; width -= PAGE_WIDTH_STEP) {
        Layout layout = stack(boxes, tallestFirst, width);
        if (layout.page.height <= MAX_PAGE_SIDE && (!best || layout.page.area() < best->page.area()))
            best = std::move(layout);
    }
    if (!best)
        throw std::runtime_error("the pictures do not fit on one page");
    return *best;
}

} // namespace boxcar::atlas
