/*
 * Turns the touch position along the passive image into a value, then clips the active image and
 * moves the tracker to match. The children are attached in draw, so a value set before that is
 * only stored, and draw shows it. Touches and callers both go through setScrollRatio, which sends
 * VALUE_CHANGED even if the value stays the same.
 */
#include "game/view/ui/ScrollSprite.hpp"

#include "platform/display/Touch.hpp"

namespace boxcar {

ScrollSprite::ScrollSprite(Ptr<DisplayObject> passive, Ptr<DisplayObject> active, Ptr<DisplayObject> tracker,
                           bool drawInstantly)
    : _passive(std::move(passive)), _active(std::move(active)), _tracker(std::move(tracker)) {
    if (drawInstantly)
        draw();
}

void ScrollSprite::draw() {
    // The clipped sprite exists only once this has run, so it also marks the slider as drawn.
    if (_uncovered)
        return;
    addEventListener(Events::TOUCH, this, [this](Event& event) { onTouch(event.data.as<Touch>()); });
    addChild(_passive);
    _uncovered = add<Sprite>();
    _uncovered->addChild(_active);
    if (_tracker) {
        addChild(_tracker)->centerPivot();
        _tracker->setY(_passive->height() / 2);
    }
    showValue();
}

void ScrollSprite::onTouch(const Touch& touch) {
    if (!touch.isOver())
        setScrollRatio(toInt(globalToLocal(touch.position).x * MAX_VALUE / _passive->width()));
}

void ScrollSprite::setScrollRatio(int value) {
    _value = std::clamp(value, MIN_VALUE, MAX_VALUE);
    if (_uncovered)
        showValue();
    dispatchEventWith(VALUE_CHANGED);
}

void ScrollSprite::showValue() {
    const double edge = _passive->width() * _value / MAX_VALUE;
    _uncovered->setClipRect(Rect{0, 0, edge, _passive->height()});
    if (_tracker)
        _tracker->setX(edge);
}

} // namespace boxcar
