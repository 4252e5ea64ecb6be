/*
 * Keeps a text field's font and box in step with its text. Both the constructor and `setText` pick
 * the font first and measure afterwards, because the measured size depends on the font.
 * `setPivotX` remembers whether the caller chose the middle, and `setText` uses that to centre the
 * new text.
 */
#include "game/view/ui/DynamicText.hpp"

#include "game/GameConfig.hpp"
#include "game/asset/Theme.hpp"
#include "game/lang/LanguageList.hpp"
#include "platform/display/Stage.hpp"

namespace boxcar {

namespace {

// Keeps the box slightly wider than the measured text: a text 80 wide gets a box of 85.
constexpr double SPARE_WIDTH = 5;
constexpr double BOX_HEIGHT_IN_LINES = 1.2;

} // namespace

DynamicText::DynamicText(std::string text, std::string_view fontName, double fontSize, Color color, bool bold)
    : TextField(text.empty() ? " " : std::move(text), {.font = std::string(fontName.empty() ? Theme::font() : fontName),
                                                       .size = fontSize,
                                                       .color = color,
                                                       .bold = bold,
                                                       .align = HAlign::CENTER}),
      _currentFont(format().font) {
    setVAlign(VAlign::CENTER);
    switchFont();
    fitBoxToText();
    // Without a stage there is no limit to check. The check is made only here: `setText` sizes the
    // box from the text alone.
    if (Stage::exists() && localBounds().width > Stage::current().stageWidth()) {
        TextField::setWidth(Stage::current().stageWidth());
        setAutoScale(true);
    }
}

void DynamicText::setText(std::string text) {
    TextField::setText(std::move(text));
    switchFont();
    fitBoxToText();
    if (_isCentered)
        setPivotX(toInt(localBounds().width / 2));
}

void DynamicText::setPivotX(double x) {
    // In a box 84 wide a pivot of 42 counts as the middle; another value turns the centring off.
    _isCentered = x == toInt(localBounds().width / 2);
    TextField::setPivotX(x);
}

void DynamicText::fitBoxToText() {
    const Size size = measureText(text(), format());
    TextField::setWidth(size.width + SPARE_WIDTH);
    TextField::setHeight(size.height * BOX_HEIGHT_IN_LINES);
}

void DynamicText::switchFont() {
    TextFormat switched = format();
    // The fallback replaces only the font in the format. `_currentFont` keeps the original, so a
    // later Latin text gets it back.
    switched.font = isDiffirentThanLatinAlphabet(text()) ? Theme::CHINESE_FONT : _currentFont;
    setFormat(std::move(switched));
}

bool DynamicText::isDiffirentThanLatinAlphabet(std::string_view word) {
    const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    // The range from '.' to '9' also takes in '/', so "3/4" and "2.5" count as numbers, but
    // "1,000" does not.
    const auto isNumeric = [](char c) { return c >= '.' && c <= '9'; };
    // One Latin letter anywhere is enough to keep the original font. An empty word keeps it too,
    // since `all_of` holds for it.
    return GameConfig::DEFAULT_LANGUAGE != LanguageList::ENGLISH && std::ranges::none_of(word, isLetter) &&
           !std::ranges::all_of(word, isNumeric);
}

} // namespace boxcar
