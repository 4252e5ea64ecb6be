/*
 * Works out how the design frame fits a given screen and stage, and how densely its units are then
 * shown.
 */
#include "game/asset/ScreenScaling.hpp"

#include "base/AppScope.hpp"

#include <algorithm>
#include <cmath>

namespace boxcar {

namespace {

constexpr double TALL_SCREEN_RATIO = 0.7;
constexpr double WIDE_SCREEN_SCALING = 0.9;

} // namespace

ScreenScaling ScreenScaling::fit(Size screen, Size stage) {
    const double stageWidth = std::trunc(stage.width);
    const double stageHeight = std::trunc(stage.height);

    ScreenScaling scaling;
    // A screen of 1920 by 1080 has a ratio of 0.5625 and gets 0.9: on a stage 600 high,
    // contentScaling is 600 / 540, about 1.11.
    scaling.screenScaling = screen.height / screen.width > TALL_SCREEN_RATIO ? 1 : WIDE_SCREEN_SCALING;
    scaling.contentScaling = stageHeight / std::trunc(DESIGN_HEIGHT * scaling.screenScaling);
    scaling.contentWidth = DESIGN_WIDTH * scaling.contentScaling;
    scaling.backgroundScaling = scaling.contentScaling;
    scaling.backgroundWidth = DESIGN_WIDTH;

    const bool isLowScreen = screen.width * (stageHeight / DESIGN_HEIGHT) < stageWidth;
    if (isLowScreen) {
        // A screen of 800 by 600 with a stage of 1067 by 600 has a contentScaling of 1, so the
        // widening is 1067 / 800, about 1.33.
        const double widening = 1 + (stageWidth / screen.width - scaling.contentScaling);
        scaling.backgroundScaling = widening;
        scaling.contentWidth *= widening;
        scaling.backgroundWidth *= widening;
    }
    return scaling;
}

double ScreenScaling::pixelsPerUnit(double shown, Size stage) const {
    // The larger scaling decides, so neither layer is underestimated.
    return std::max(contentScaling, backgroundScaling) * shown / stage.width;
}

ScreenScaling& ScreenScaling::current() {
    return appScoped<ScreenScaling>();
}

} // namespace boxcar
