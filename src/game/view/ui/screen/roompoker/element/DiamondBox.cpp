/*
 * Builds a rounded yellow box with a centred number and a diamond at its right end. The
 * constructor also scales the box and places it against the stage, once; a later new total changes
 * the text and leaves the place alone.
 */
#include "game/view/ui/screen/roompoker/element/DiamondBox.hpp"

#include "game/asset/ScreenScaling.hpp"
#include "game/asset/Theme.hpp"
#include "game/view/ui/RoundedCornerRect.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Stage.hpp"
#include "platform/text/TextField.hpp"

namespace boxcar {

namespace {

constexpr Size BOX{63, 23};
constexpr double BOX_ROUNDING = 30;
/// Leaves out the end that the diamond covers.
constexpr Rect TOTAL_AREA{6, 0, 46, BOX.height};
constexpr Point DIAMOND_CENTER{BOX.width, 11};
/// From the top right corner of the stage, clear of the side buttons.
constexpr Point MARGIN{70, 6};

} // namespace

DiamondBox::DiamondBox(int total) {
    add<RoundedCornerRect>(BOX.width, BOX.height, BOX_ROUNDING, Theme::LIGHT_YELLOW);
    addChild(createImage("_0013_Shape-2-copy-8"));

    _totalLabel = add<TextField>(std::to_string(total), TextFormat{.font = std::string(Theme::font()),
                                                                   .size = 17,
                                                                   .color = Theme::BASE_COLOR,
                                                                   .align = HAlign::CENTER});
    _totalLabel->fitInto(TOTAL_AREA);

    // Added after the label and so drawn over it. Its centre lies on the right edge of the box, at
    // x 63.
    const auto diamond = addChild(createImage("diamond02"));
    diamond->centerPivot();
    diamond->setPosition(DIAMOND_CENTER);

    const double scale = ScreenScaling::current().contentScaling;
    setScale(scale);
    // The margin is in unscaled units and must be multiplied: at a scale of 2 the box stands 12
    // below the top of the stage.
    setPosition(Stage::current().stageWidth() - width() - MARGIN.x * scale, MARGIN.y * scale);
}

void DiamondBox::setTotal(int total) {
    _totalLabel->setText(std::to_string(total));
}

} // namespace boxcar
