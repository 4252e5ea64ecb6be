#pragma once

#include "game/layout/AbstractLayout.hpp"

namespace boxcar {

/// Aligns the bounds of an object, so it does not matter where in them its origin lies.
class MarginLayout : public AbstractLayout {
public:
    enum Align { TOP_CENTER, MIDDLE_CENTER };

    /// The margins move the object down and to the right of its aligned place.
    explicit MarginLayout(Align align, double marginVertical = 0, double marginHorizontal = 0)
        : _align(align), _margin{marginHorizontal, marginVertical} {}

protected:
    Point calculatePositions(const DisplayObject& object) const override;

private:
    Align _align;
    Point _margin;
};

/// First narrows the object to the rectangle's shorter side and lowers it to the rectangle's height, each by itself.
class ResizedMarginLayout : public MarginLayout {
public:
    using MarginLayout::MarginLayout;

protected:
    Size calculateDimensions(const DisplayObject& object) const override;
};

class TopMarginLayout final : public ResizedMarginLayout {
public:
    explicit TopMarginLayout(double margin = 0) : ResizedMarginLayout(TOP_CENTER, margin) {}
};

class CenteredLayout final : public ResizedMarginLayout {
public:
    CenteredLayout() : ResizedMarginLayout(MIDDLE_CENTER) {}
};

} // namespace boxcar
