/*
 * Defers layout so that several changes share one pass. `invalidate` marks the control and, on a
 * stage, queues `validate`, which draws only while the mark stands. A sized control then measures
 * its content and lays it out, a width or height that was set winning over the measured one.
 */
#include "platform/controls/Control.hpp"

#include "platform/display/Stage.hpp"

namespace boxcar {

void Control::invalidate() {
    // What layout itself changes must not ask for another layout.
    if (_isDrawing)
        return;
    _isInvalid = true;
    if (Stage* const shownOn = stage())
        shownOn->beforeNextFrame(this, [this] { validate(); });
}

void Control::validate() {
    if (!_isInvalid || _isDrawing || isDisposed())
        return;
    _isInvalid = false;
    _isDrawing = true;
    // The deleter clears the flag even when drawing throws; left set, it would block each later
    // pass.
    const std::unique_ptr<bool, void (*)(bool*)> endDrawing(&_isDrawing, [](bool* flag) { *flag = false; });
    if (!std::exchange(_isInitialized, true))
        initialize();
    draw();
}

void SizedControl::setWidth(double width) {
    _explicitWidth = width;
    invalidate();
}

void SizedControl::setHeight(double height) {
    _explicitHeight = height;
    invalidate();
}

Rect SizedControl::boundsUnder(const Matrix& transform) const {
    // The layout is a cache of what has been set.
    const_cast<SizedControl*>(this)->validate();
    return transform.apply(box());
}

void SizedControl::draw() {
    const Size needed = measure();
    _size = {_explicitWidth.value_or(needed.width), _explicitHeight.value_or(needed.height)};
    layOut(_size);
}

void SizedControl::replacePart(Ptr<DisplayObject>& slot, Ptr<DisplayObject> part) {
    // Setting the same part again must not dispose it.
    if (slot != part)
        disposeAndReset(slot);
    slot = std::move(part);
    if (slot)
        addChild(slot);
    invalidate();
}

} // namespace boxcar
