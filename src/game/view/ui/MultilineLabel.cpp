/*
 * Wraps the text at the label's width and, if a height is given, lowers the font size until the
 * wrapped lines fit it.
 */
#include "game/view/ui/MultilineLabel.hpp"

namespace boxcar {

void MultilineLabel::onCreate() {
    TextFormat regular = format();
    regular.bold = false;
    setFormat(std::move(regular));
    // The weight changes first, because the base call runs fit, which measures the text in the
    // current format.
    StandardLabel::onCreate();
}

void MultilineLabel::fit() {
    setWordWrap(true);
    if (_labelWidth != NO_LIMIT)
        setWidth(_labelWidth);
    if (_labelHeight == NO_LIMIT)
        return;
    shrinkWhile([this] { return textSize().height > _labelHeight; });
    _textHeight = toInt(textSize().height);
    _yOffset = toInt((_labelHeight - _textHeight) / 2);
}

} // namespace boxcar
