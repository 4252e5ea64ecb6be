/*
 * Sets up a button whose two skins, padding and label position come from its style, then fits its
 * width to each caption. Creation has to come before `setCaption`, since it takes the minimum
 * width from the skin.
 */
#include "game/view/ui/screen/MenuButton.hpp"

#include "game/asset/AtlasTextures.hpp"
#include "game/asset/Theme.hpp"
#include "platform/controls/SlicedImage.hpp"
#include "platform/mvc/Facade.hpp"
#include "platform/text/TextLayout.hpp"
#include "platform/text/Unicode.hpp"

namespace boxcar {

namespace {

constexpr double PRESSED_SIZE_LOSS = 2;

Ptr<Scale3Image> createSkin(const MenuButton::Skin& skin) {
    return create<Scale3Image>(atlasTexture(skin.texture), skin.firstRegion, skin.secondRegion);
}

} // namespace

void MenuButton::onCreate() {
    Button::onCreate();
    const auto skin = createSkin(_style.skin);
    _minWidth = skin->width();
    setHeight(skin->height());
    setDefaultSkin(skin);
    setDownSkin(createSkin(_style.downSkin));
    setPadding(_style.padding);
    setLabelOffset({0, -_style.labelRise});
}

void MenuButton::setCaption(std::string_view text, double maxWidth) {
    setLabel(toUpperCase(text));
    const TextFormat format = labelFormat(_style.labelSize);
    setLabelFormat(format);
    setDownLabelFormat(labelFormat(_style.labelSize - PRESSED_SIZE_LOSS));
    // The padding is added to the text's width, rounded up: 200.3 with 20 on each side needs 241,
    // and a `maxWidth` of 220 cuts that to 220. The skin's own width wins over `maxWidth` if it is
    // larger.
    const double needed = std::ceil(measureText(label(), format).width) + _style.padding.left + _style.padding.right;
    setWidth(std::max(_minWidth, std::min(needed, maxWidth)));
}

TextFormat MenuButton::labelFormat(double size) const {
    return {.font = std::string(Theme::font()),
            .size = size,
            .color = Theme::WHITE,
            .bold = true,
            .filters = {{.color = _style.glow, .blur = 8, .strength = 2}}};
}

} // namespace boxcar
