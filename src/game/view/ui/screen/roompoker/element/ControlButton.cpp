/*
 * Makes a button whose caption is fitted into its background, and the shade that lies behind a
 * control of the bar.
 */
#include "game/view/ui/screen/roompoker/element/ControlButton.hpp"

#include "game/asset/AtlasTextures.hpp"
#include "game/asset/Theme.hpp"
#include "game/view/ui/TextFilters.hpp"
#include "platform/controls/SlicedImage.hpp"
#include "platform/text/TextField.hpp"

namespace boxcar {

namespace {

constexpr double CAPTION_SIZE = 27;
constexpr Color CAPTION_COLOR = 0xFEE1B2;
/// Keeps the letters clear of the brass rim and the stitching.
constexpr Point CAPTION_INSET{10, 4};

constexpr Point SHADE_OFFSET{-17, -10};
constexpr double SHADE_OVERHANG = 32;

} // namespace

ControlButton::ControlButton(Ptr<DisplayObject> background, std::string text) {
    // Measured before the background is moved into the skin, after which the pointer is empty. A
    // background of 200 by 60 leaves 180 by 52 for the caption.
    const Rect face = require(background).localBounds().inflated(-CAPTION_INSET.x, -CAPTION_INSET.y);
    setDefaultSkin(std::move(background));

    _caption = add<TextField>(std::move(text), TextFormat{.font = std::string(Theme::font()),
                                                          .size = CAPTION_SIZE,
                                                          .color = CAPTION_COLOR,
                                                          .bold = true,
                                                          .align = HAlign::CENTER,
                                                          .filters = {TextFilters::DARK_GLOW}});
    _caption->fitInto(face);
    _caption->setWordWrap(true);
}

const std::string& ControlButton::text() const {
    return _caption->text();
}

void ControlButton::setText(std::string text) {
    _caption->setText(std::move(text));
}

void ControlButton::setMode(DecisionType mode, std::string text) {
    _mode = mode;
    setText(std::move(text));
}

// The control must have its final size and place by now, as the shade copies them once and does
// not follow. It starts 17 to the left and is 32 wider, so it shows 15 on the right.
Ptr<DisplayObject> addControlShade(Sprite& parent, const DisplayObject& control) {
    const auto shade = create<Scale3Image>(atlasTexture("IF_poker_button_shade"), 26, 30);
    shade->setWidth(control.width() + SHADE_OVERHANG);
    shade->setPosition(control.position() + SHADE_OFFSET);
    shade->setTouchable(false);
    // Index 0 puts the shade behind everything the parent already holds, the control included.
    parent.addChildAt(shade, 0);
    return shade;
}

} // namespace boxcar
