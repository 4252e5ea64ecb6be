/*
 * Shifts an object by the distance between its present bounds and their target, after
 * ResizedMarginLayout has capped the size.
 */
#include "game/layout/MarginLayouts.hpp"

#include "platform/display/DisplayObject.hpp"

namespace boxcar {

Point MarginLayout::calculatePositions(const DisplayObject& object) const {
    const Rect bounds = object.bounds();
    Point shift = rect().center() - bounds.center();
    if (_align == TOP_CENTER)
        shift.y = rect().y - bounds.y;
    return object.position() + shift + _margin;
}

Size ResizedMarginLayout::calculateDimensions(const DisplayObject& object) const {
    // In a rectangle of 800 by 600, an object of 1000 by 500 becomes 600 by 500.
    return {std::min({object.width(), rect().width, rect().height}), std::min(object.height(), rect().height)};
}

} // namespace boxcar
