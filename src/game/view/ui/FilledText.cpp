/*
 * Stacks copies of one text into a framed title filled with a picture. From the back they are the
 * outer ring, the inner ring, plain white letters, the picture cut to the letters, and the top
 * ring. `draw` builds them from the values stored by then, so a font size set later changes
 * nothing.
 */
#include "game/view/ui/FilledText.hpp"

#include "game/asset/Theme.hpp"
#include "game/view/ui/theme/UIHelper.hpp"
#include "platform/display/PixelMaskedSprite.hpp"
#include "utils/ClassRegistration.hpp"

namespace boxcar {

namespace {

TextFilter outerRing(Color color, double blur) {
    return {.color = color, .blur = blur, .strength = 100, .quality = 2, .isKnockout = true};
}

TextFilter topRing(Color color) {
    return {.color = color, .blur = 3, .strength = 2, .quality = 2, .isInner = true, .isKnockout = true};
}

} // namespace

FilledText::FilledText(std::string text, double fontSize, Ptr<DisplayObject> fillImage, double qualityScale)
    : _text(std::move(text)), _fontSize(fontSize), _fillImage(std::move(fillImage)), _qualityScale(qualityScale) {}

void FilledText::onCreate() {
    ClassRegistration::registerClass(this);
}

void FilledText::draw() {
    // `_UIHelper` doubles as the mark that the text has been drawn.
    if (_UIHelper || isDisposed())
        return;
    _UIHelper = create<UIHelper>();

    // The size of this first layer is also the size the picture is stretched to.
    const Size size = addChild(createLayer({outerRing(_outerRingColor, 8.5)}))->bounds().size();
    addChild(createLayer({outerRing(_innerRingColor, 3.5)}));
    // Lies under the picture, and is what fills the letters when the Thai font leaves the picture
    // out.
    addChild(createLayer());
    // Thai letters are too thin to show a picture.
    if (Theme::font() != Theme::THAI_FONT)
        addFill(size);
    addChild(createLayer({topRing(_topRingColor)}));

    // Zero means that no height was set, and the reported size is then taken from the outer ring's
    // layer.
    if (_actualHeight == 0) {
        _actualWidth = toInt(size.width);
        _actualHeight = toInt(size.height);
    }
}

Ptr<DynamicText> FilledText::createLayer(std::vector<TextFilter> filters) const {
    // Set large and shown small: at a font size of 40 and a quality scale of 2, the text is set at
    // 80 and then scaled by 0.5.
    auto layer = _UIHelper->createText(_text, {.fontSize = _fontSize * _qualityScale});
    TextFormat format = layer->format();
    format.color = Theme::WHITE;
    format.align = HAlign::CENTER;
    format.filters = std::move(filters);
    layer->setFormat(std::move(format));
    layer->setScale(1 / _qualityScale);
    return layer;
}

void FilledText::addFill(Size size) {
    const auto masked = add<PixelMaskedSprite>();
    masked->addChild(_fillImage)->setSize(size.width, size.height);
    // The mask is one more copy of the text, so the picture shows only where the letters are.
    masked->setMask(createLayer());
}

void FilledText::dispose() {
    if (_UIHelper)
        _UIHelper->dispose();
    Sprite::dispose();
}

} // namespace boxcar
