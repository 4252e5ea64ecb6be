#pragma once

#include "base/Geometry.hpp"

namespace boxcar {

class DisplayObject;

/// Sizes and places a display object within a rectangle, in whole units. By itself it only drops the fractions;
/// subclasses refine the steps.
class AbstractLayout {
public:
    /// The rectangle is the stage, as large as it is now.
    AbstractLayout();
    virtual ~AbstractLayout() = default;

    void setRect(const Rect& rect);
    void update(DisplayObject& object);
    virtual void dispose() {}

protected:
    // The steps of `update`, in order.
    virtual Size calculateDimensions(const DisplayObject& object) const;
    virtual void updateDimensions(DisplayObject& object, Size size);
    virtual Point calculatePositions(const DisplayObject& object) const;
    virtual void updatePositions(DisplayObject& object, Point position);
    virtual void onUpdate(DisplayObject&) {}

    const Rect& rect() const { return _rect; }

private:
    Rect _rect;
};

} // namespace boxcar
