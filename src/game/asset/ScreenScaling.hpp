#pragma once

#include "base/Geometry.hpp"

#include <limits>

namespace boxcar {

/// How the frame that the scenes are designed in, 1067 by 600 units, is fitted onto the stage.
struct ScreenScaling {
    static constexpr double DESIGN_WIDTH = 1067;
    static constexpr double DESIGN_HEIGHT = 600;
    static constexpr double UNSET = std::numeric_limits<double>::quiet_NaN();

    /// `screen` is in pixels, `stage` in stage units.
    static ScreenScaling fit(Size screen, Size stage);
    /// The run's scaling, set when the stage has its root.
    static ScreenScaling& current();

    /// How many pixels a design unit takes at most, content or background, with the stage shown `shown` pixels wide.
    double pixelsPerUnit(double shown, Size stage) const;

    /// The share of the frame's height that is shown: 1 on tall screens, 0.9 on wide ones.
    double screenScaling = UNSET;
    /// Stage units per design unit.
    double contentScaling = UNSET;
    /// In stage units.
    double contentWidth = UNSET;
    double backgroundScaling = UNSET;
    /// In design units.
    double backgroundWidth = UNSET;
};

} // namespace boxcar
