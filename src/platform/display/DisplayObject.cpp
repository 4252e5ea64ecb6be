/*
 * Turns position, pivot, scale and rotation into matrices, and passes changes up the parent chain
 * to the stage. The header's setters store a value and call requestRedraw, which marks the object
 * and its ancestors. Matrices are computed from the fields on demand, so a moved parent needs no
 * update of its children.
 */
#include "platform/display/DisplayObject.hpp"

#include "platform/display/Painter.hpp"
#include "platform/display/Stage.hpp"

namespace boxcar {

namespace {

// Counts across runs of the app, which is what shows a leak.
int liveObjects = 0;

} // namespace

DisplayObject::DisplayObject() {
    ++liveObjects;
}

DisplayObject::~DisplayObject() {
    --liveObjects;
}

int DisplayObject::liveCount() {
    return liveObjects;
}

// The share handed to releaseLater is taken before leaving the parent, whose share may be the
// last. lock() gives null, not an exception, where no shared pointer owns the object.
void DisplayObject::dispose() {
    _isDisposed = true;
    releaseLater(weak_from_this().lock());
    removeFromParent();
    removeEventListeners();
    retire();
}

void DisplayObject::setPosition(double x, double y) {
    setX(x);
    setY(y);
}

void DisplayObject::setPivot(double x, double y) {
    setPivotX(x);
    setPivotY(y);
}

void DisplayObject::centerPivot() {
    const Point center = localBounds().center();
    setPivot(center.x, center.y);
}

void DisplayObject::setWidth(double width) {
    const double sign = _scale.x < 0 ? -1 : 1;
    // With the scale at 1 or -1, bounds() measures the unscaled width. Unrotated, 50 wide and
    // scaled by -2, a width of 100 gives -1 * 100 / 50 = -2, so mirroring survives. An empty
    // object keeps the 1 or -1.
    setScaleX(sign);
    if (const double unscaled = bounds().width; unscaled > 0)
        setScaleX(sign * width / unscaled);
}

void DisplayObject::setHeight(double height) {
    const double sign = _scale.y < 0 ? -1 : 1;
    setScaleY(sign);
    if (const double unscaled = bounds().height; unscaled > 0)
        setScaleY(sign * height / unscaled);
}

void DisplayObject::setSize(double width, double height) {
    setWidth(width);
    setHeight(height);
}

Matrix DisplayObject::transform() const {
    const double cos = _rotation == 0 ? 1 : std::cos(_rotation);
    const double sin = _rotation == 0 ? 0 : std::sin(_rotation);
    Matrix matrix{_scale.x * cos, _scale.x * sin, -_scale.y * sin, _scale.y * cos};
    // The translation is still zero here, so this places the pivot at the position: pivot (10, 0),
    // scale 2 and position (100, 50) give the origin (80, 50).
    const Point origin = _position - matrix.apply(_pivot);
    matrix.tx = origin.x;
    matrix.ty = origin.y;
    return matrix;
}

Matrix DisplayObject::stageTransform() const {
    return _parent ? _parent->stageTransform() * transform() : transform();
}

Stage* DisplayObject::stage() const {
    const DisplayObject* top = this;
    while (top->_parent)
        top = top->_parent;
    return top->asStage();
}

void DisplayObject::removeFromParent() {
    if (_parent)
        _parent->removeChild(this);
}

DisplayObject* DisplayObject::hitTest(Point point) {
    return _isVisible && _isTouchable && localBounds().contains(point) ? this : nullptr;
}

void DisplayObject::requestRedraw() const {
    // Hidden ones too: they are drawn again when they show.
    for (const DisplayObject* object = this; object; object = object->_parent)
        object->_hasChanged = true;
    // Only ancestors are checked, not the object itself, because hiding it must still cause a
    // frame.
    const DisplayObject* top = this;
    for (; top->_parent; top = top->_parent)
        if (!top->_parent->isVisible())
            return;
    if (Stage* const stage = top->asStage())
        stage->markChanged();
}

EventDispatcher* DisplayObject::eventParent() const {
    return _parent;
}

} // namespace boxcar
