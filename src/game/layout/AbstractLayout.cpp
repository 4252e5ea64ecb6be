/*
 * Runs a layout in fixed steps, size first and then position, which subclasses override one by
 * one, and rounds whatever they return to whole units just before it is applied.
 */
#include "game/layout/AbstractLayout.hpp"

#include "platform/display/Stage.hpp"

namespace boxcar {

namespace {

/// A size that was scaled to 100 may read back as 99.999..., and must not lose a unit with every layout.
double whole(double value) {
    constexpr double TOLERANCE = 1e-6;
    // The nudge points away from zero, so both signs behave alike: 99.9999999 gives 100 and
    // -99.9999999 gives -100.
    return toInt(value + std::copysign(TOLERANCE, value));
}

} // namespace

AbstractLayout::AbstractLayout() {
    // Without a stage, the rectangle has to come from setRect before update.
    if (Stage::exists())
        setRect(Stage::current().stageRect());
}

void AbstractLayout::setRect(const Rect& rect) {
    _rect = {whole(rect.x), whole(rect.y), whole(rect.width), whole(rect.height)};
}

void AbstractLayout::update(DisplayObject& object) {
    updateDimensions(object, calculateDimensions(object));
    // Must follow the resize, because a subclass may place the object by its new bounds.
    updatePositions(object, calculatePositions(object));
    onUpdate(object);
}

Size AbstractLayout::calculateDimensions(const DisplayObject& object) const {
    return {object.width(), object.height()};
}

void AbstractLayout::updateDimensions(DisplayObject& object, Size size) {
    object.setSize(whole(size.width), whole(size.height));
}

Point AbstractLayout::calculatePositions(const DisplayObject& object) const {
    return object.position();
}

void AbstractLayout::updatePositions(DisplayObject& object, Point position) {
    object.setPosition(whole(position.x), whole(position.y));
}

} // namespace boxcar
