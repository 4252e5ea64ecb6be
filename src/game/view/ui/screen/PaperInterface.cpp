#include "game/view/ui/screen/PaperInterface.hpp"

#include "game/view/ui/Placement.hpp"

namespace boxcar {

namespace {

constexpr double TITLE_SIZE = 26;
constexpr double TITLE_MAX_WIDTH = 200;
constexpr double TITLE_SQUEEZE_STEP = 0.03;
/// From the top of the title to its middle, and from its ends to the middles of the ornaments.
constexpr Point ORNAMENT_OFFSET{8, 17};

} // namespace

void PaperInterface::setTitle(std::string_view text, double y, double centerX, Sprite& parent) {
    disposeAndReset(_titleText);
    _titleText = _UIHelper->createYellowText(text, 0, 0, TITLE_SIZE);
    UIHelper::setTextHAlign(_titleText, HAlign::CENTER);
    squeezeToWidth(*_titleText, TITLE_MAX_WIDTH, TITLE_SQUEEZE_STEP);

    const double halfWidth = _titleText->width() / 2;
    UIHelper::quickAddChild(_titleText, centerX - halfWidth, y, &parent);
    const double reach = halfWidth + ORNAMENT_OFFSET.x;
    UIHelper::quickAddChild(_UIHelper->flowerFactory(), centerX - reach, y + ORNAMENT_OFFSET.y, &parent);
    UIHelper::quickAddChild(_UIHelper->flowerFactory(true), centerX + reach, y + ORNAMENT_OFFSET.y, &parent);
}

void PaperInterface::dispose() {
    _UIHelper->dispose();
    Container::dispose();
}

} // namespace boxcar
