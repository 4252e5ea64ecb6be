#include "game/view/ui/StandardLabel.hpp"

namespace boxcar {

StandardLabel::StandardLabel(std::string text, LabelLook look)
    : TextField(std::move(text), {.font = std::string(look.font),
                                  .size = look.size,
                                  .color = look.color,
                                  .bold = true,
                                  .align = look.align,
                                  .leading = look.leading,
                                  .isHtml = look.isHTML,
                                  .filters = std::move(look.filters)}),
      _labelWidth(look.width), _labelHeight(look.height), _requestedSize(look.size) {}

void StandardLabel::fit() {
    if (_labelWidth == NO_LIMIT)
        return;
    setWidth(_labelWidth);
    const double fullHeight = textSize().height;
    shrinkWhile([this] { return textSize().width > _labelWidth; });
    _yOffset = (fullHeight - textSize().height) / 2;
    _textWidth = toInt(textSize().width);
}

void StandardLabel::shrinkWhile(const std::function<bool()>& isTooLarge) {
    while (format().size > MIN_FONT_SIZE && isTooLarge())
        setFontSize(format().size - 1);
}

void StandardLabel::setColor(Color color) {
    if (!isDisposed())
        TextField::setColor(color);
}

void StandardLabel::updateText(std::string text) {
    if (isDisposed() || text == this->text())
        return;
    _yOffset = 0;
    clearBox();
    setText(std::move(text));
    setFontSize(_requestedSize);
    fit();
}

} // namespace boxcar
