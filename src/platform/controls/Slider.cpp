/*
 * Turns touches into values and values into a thumb position. `thumbCenterFor` maps a value to a
 * place, and `onTouch` computes the reverse, both letting the thumb's middle travel the width less
 * one thumb. `setValue` rounds and limits the result, then invalidates and dispatches, so the
 * layout moves the thumb and the clip of the filled track later.
 */
#include "platform/controls/Slider.hpp"

#include "platform/display/Touch.hpp"

namespace boxcar {

Slider::Slider() : _filledPart(add<Sprite>()) {
    addEventListener(Events::TOUCH, this, [this](Event& event) { onTouch(event.data.as<Touch>()); });
}

void Slider::setThumb(Ptr<DisplayObject> thumb, double minTouchWidth) {
    _minTouchWidth = minTouchWidth;
    replacePart(_thumb, std::move(thumb));
}

void Slider::setTrack(Ptr<DisplayObject> empty, Ptr<DisplayObject> filled) {
    replacePart(_emptyTrack, std::move(empty));
    replacePart(_filledTrack, std::move(filled));
    // `replacePart` adds on top; the empty track has to lie beneath the filled part and the thumb.
    addChildAt(_emptyTrack, 0);
    _filledPart->addChild(_filledTrack);
}

void Slider::setRange(double minimum, double maximum) {
    _minimum = minimum;
    // A maximum below the minimum is raised to it, as `std::clamp` needs ordered limits.
    _maximum = std::max(minimum, maximum);
    invalidate();
}

void Slider::setValue(double value) {
    // From 0 to 11 in steps of 4, 7 becomes 8, while 10.5 rounds to 12 and is clamped to 11.
    // Values at or beyond an end skip the rounding.
    if (_step > 0 && value > _minimum && value < _maximum)
        value = _minimum + roundHalfUp((value - _minimum) / _step) * _step;
    value = std::clamp(value, _minimum, _maximum);
    if (value == _value || std::isnan(value))
        return;
    _value = value;
    invalidate();
    dispatchEventWith(Events::CHANGE);
}

Point Slider::thumbCenterFor(double value) const {
    const Rect track = localBounds();
    // An empty range would divide by zero; the thumb stands at the right end instead.
    const double share = _maximum > _minimum ? std::clamp((value - _minimum) / (_maximum - _minimum), 0.0, 1.0) : 1;
    return {thumbWidth() / 2 + share * (track.width - thumbWidth()), track.height / 2};
}

Rect Slider::thumbTouchArea() const {
    const double width = std::max(thumbWidth(), _minTouchWidth);
    return {thumbCenterFor(_value).x - width / 2, 0, width, box().height};
}

DisplayObject* Slider::hitTest(Point point) {
    const bool isInside = localBounds().contains(point) || thumbTouchArea().contains(point);
    return isVisible() && isTouchable() && isInside ? this : nullptr;
}

void Slider::onTouch(const Touch& touch) {
    const Point point = globalToLocal(touch.position);
    if (touch.phase == TouchPhase::BEGAN) {
        const bool grabsThumb = thumbTouchArea().contains(point);
        // Keeps the thumb from jumping under the finger: grabbed 5 right of its middle, it stays 5
        // behind while dragged. Merely grabbing it leaves the value as it is.
        _grabOffset = grabsThumb ? point.x - thumbCenterFor(_value).x : 0;
        if (grabsThumb)
            return;
    }
    // A thumb as wide as the slider leaves no travel to divide by.
    const double travel = box().width - thumbWidth();
    if (!touch.isOver() && travel > 0)
        setValue(_minimum + (point.x - _grabOffset - thumbWidth() / 2) / travel * (_maximum - _minimum));
}

Size Slider::measure() {
    Size size;
    for (const auto& part : {_thumb, _emptyTrack})
        if (part)
            size = {std::max(size.width, part->width()), std::max(size.height, part->height())};
    return size;
}

void Slider::layOut(Size size) {
    const Point center = thumbCenterFor(_value);
    for (const auto& track : {_emptyTrack, _filledTrack}) {
        if (!track)
            continue;
        track->setWidth(size.width);
        track->setY(center.y - track->height() / 2);
    }
    // The filled track has the full width too and is cut off at the thumb's middle, not squeezed.
    _filledPart->setClipRect(Rect{0, 0, center.x, size.height});
    if (_thumb)
        _thumb->setPosition(center - Point{_thumb->width(), _thumb->height()} * 0.5);
}

} // namespace boxcar
