/*
 * Derives an object's pivot or scale from its present size. Both width helpers leave the object as
 * it is if it already fits, or if the limit is 0 or less.
 */
#include "game/view/ui/Placement.hpp"

#include "platform/display/DisplayObject.hpp"

namespace boxcar {

void pivotAtHalfSize(DisplayObject& object) {
    const Rect bounds = object.localBounds();
    object.setPivot(toInt(bounds.width / 2), toInt(bounds.height / 2));
}

void squeezeToWidth(DisplayObject& object, double maxWidth, double step) {
    if (object.width() <= maxWidth || maxWidth <= 0)
        return;
    const double exact = object.scaleX() * maxWidth / object.width();
    // From scale 1 and width 130, a limit of 100 and a step of 0.1 give an exact scale of about
    // 0.77, so three steps are taken, down to 0.7. If less than one step would remain, the exact
    // scale is used instead.
    const double stepped = object.scaleX() - std::ceil((object.scaleX() - exact) / step) * step;
    object.setScaleX(stepped >= step ? stepped : exact);
}

void shrinkToWidth(DisplayObject& object, double maxWidth) {
    if (object.width() <= maxWidth || maxWidth <= 0)
        return;
    const double factor = maxWidth / object.width();
    object.setScaleX(object.scaleX() * factor);
    object.setScaleY(object.scaleY() * factor);
}

} // namespace boxcar
