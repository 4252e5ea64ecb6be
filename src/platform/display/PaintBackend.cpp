/*
 * Works out boxes of whole pixels, for clips and for areas to redraw.
 */
#include "platform/display/PaintBackend.hpp"

#include "base/Numbers.hpp"

namespace boxcar {

PaintBackend::Box PaintBackend::Box::rounded(const Rect& rect) {
    const auto round = [](double value) { return toInt(roundHalfUp(value)); };
    // Edges are rounded, not the size, so neighbours sharing an edge neither gap nor overlap: x
    // 0.4 and width 1.2 give pixels 0 to 2, width 2.
    return {round(rect.x), round(rect.y), round(rect.right()) - round(rect.x), round(rect.bottom()) - round(rect.y)};
}

PaintBackend::Box PaintBackend::Box::intersected(const Box& other) const {
    const int left = std::max(x, other.x);
    const int top = std::max(y, other.y);
    const int right = std::min(x + width, other.x + other.width);
    const int bottom = std::min(y + height, other.y + other.height);
    // Boxes that do not meet give size 0, for which `isEmpty` is true.
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

} // namespace boxcar
