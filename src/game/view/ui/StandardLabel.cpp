#include "game/view/ui/StandardLabel.hpp"

#include <cmath>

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
    // The size falls a point at a time to the first that fits, or to the floor. A text takes no more room at a smaller
    // size, so halving the steps left finds the same size in a few layouts, however long the text.
    const double requested = format().size;
    const int floorStep = requested > MIN_FONT_SIZE ? static_cast<int>(std::ceil(requested - MIN_FONT_SIZE)) : 0;
    _fitLayouts = 0;
    const auto fitsAt = [&](int step) {
        setFontSize(requested - step);
        ++_fitLayouts;
        return !isTooLarge();
    };
    if (floorStep == 0 || fitsAt(0))
        return setFontSize(requested);
    int tooLarge = 0;
    int fits = floorStep;
    while (fits - tooLarge > 1) {
        const int middle = tooLarge + (fits - tooLarge) / 2;
        (fitsAt(middle) ? fits : tooLarge) = middle;
    }
    setFontSize(requested - fits);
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
