/*
 * Dresses the button when it is created, in a three-slice skin with a label in the theme's font,
 * and then sets its width from what those need.
 */
#include "game/view/ui/theme/tutorial/TutorialButton.hpp"

#include "game/asset/AtlasTextures.hpp"
#include "game/asset/Theme.hpp"
#include "platform/controls/SlicedImage.hpp"
#include "platform/mvc/Facade.hpp"

namespace boxcar {
namespace {

constexpr double SKIN_FIRST = 25;
constexpr double SKIN_MIDDLE = 8;
constexpr double MIN_WIDTH = 100;
constexpr double LABEL_SIZE = 24;
constexpr double LABEL_MARGIN = 15;
constexpr Point LABEL_OFFSET{0, -2};

} // namespace

void TutorialButton::onCreate() {
    Button::onCreate();
    const auto skin = atlasTexture("MM_button02_yellow");
    setDefaultSkin(create<Scale3Image>(skin, SKIN_FIRST, SKIN_MIDDLE));
    setLabelFormat({.font = std::string(Theme::font()), .size = LABEL_SIZE, .color = Theme::BROWN, .bold = true});
    setLabelOffset(LABEL_OFFSET);
    setPadding({.left = LABEL_MARGIN, .right = LABEL_MARGIN});
    // Comes last, as the width read here depends on the label's format and padding: 120.3 becomes
    // 121, and 80 becomes 100.
    setWidth(std::max(MIN_WIDTH, std::ceil(width())));
}

} // namespace boxcar
