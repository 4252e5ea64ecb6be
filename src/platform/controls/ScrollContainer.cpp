/*
 * Places children one after another along a line and scrolls them when they need more room than
 * there is. The same arithmetic serves rows and columns, because `alongLine` turns sizes and
 * points into along and across and back. A drag only changes the scroll position and invalidates;
 * the next layout limits it and moves the children.
 */
#include "platform/controls/ScrollContainer.hpp"

#include "platform/display/Touch.hpp"
#include "platform/text/TextFormat.hpp"

namespace boxcar {

ScrollContainer::ScrollContainer(std::optional<LinearLayout> layout) : _layout(layout) {
    addEventListener(Events::TOUCH, this, [this](Event& event) { onTouch(event.data.as<Touch>()); });
}

Point ScrollContainer::alongLine(double x, double y) const {
    return _layout && _layout->direction == LinearLayout::Direction::ROW ? Point{x, y} : Point{y, x};
}

Size ScrollContainer::measure() {
    Point extent;
    for (const auto& child : children()) {
        const Rect bounds = child->bounds();
        const Point size =
            _layout ? alongLine(bounds.width, bounds.height) : alongLine(bounds.right(), bounds.bottom());
        // The gap comes before each child but the first, so three children have two gaps.
        const double gap = _layout && child != children().front() ? _layout->gap : 0;
        extent = {_layout ? extent.x + gap + size.x : std::max(extent.x, size.x), std::max(extent.y, size.y)};
    }
    const Point size = alongLine(extent.x, extent.y);
    return {size.x, size.y};
}

void ScrollContainer::layOut(Size size) {
    if (!_layout)
        return;
    const Size content = measure();
    const Point room = alongLine(size.width, size.height);
    const double overflow = std::max(0.0, alongLine(content.width, content.height).x - room.x);
    // Content of 500 in a room of 300 overflows by 200, so a position dragged to 250 becomes 200
    // and one below 0 becomes 0.
    _scrollPosition = std::clamp(_scrollPosition, 0.0, overflow);
    setClipRect(overflow > 0 ? std::optional(Rect::of(size)) : std::nullopt);

    double next = -_scrollPosition;
    for (const auto& child : children()) {
        // Bounds need not start at the child's position, so the child is moved by the distance its
        // bounds have to go.
        const Rect bounds = child->bounds();
        const Point extent = alongLine(bounds.width, bounds.height);
        const Point shift =
            alongLine(next, (room.y - extent.y) * alignmentShare(_layout->align)) - Point{bounds.x, bounds.y};
        // A label may add an offset of its own to every position that it is given.
        child->DisplayObject::setX(child->x() + shift.x);
        child->DisplayObject::setY(child->y() + shift.y);
        next += extent.x + _layout->gap;
    }
}

void ScrollContainer::onTouch(const Touch& touch) {
    const Point point = globalToLocal(touch.position);
    const double along = alongLine(point.x, point.y).x;
    if (touch.phase == TouchPhase::BEGAN) {
        // With position 40 and a touch at 100 the anchor is 140; moving the touch to 70 then
        // scrolls to 70.
        _dragAnchor = _scrollPosition + along;
    } else if (touch.phase == TouchPhase::MOVED && clipRect()) {
        _scrollPosition = _dragAnchor - along;
        invalidate();
    }
}

} // namespace boxcar
