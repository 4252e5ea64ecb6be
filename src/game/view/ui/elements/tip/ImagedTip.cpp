/*
 * Stacks title, field and buttons from the top down, each placed from the one above. The text
 * width must be current before the field is made, and the panel is sized last, when its height is
 * known.
 */
#include "game/view/ui/elements/tip/ImagedTip.hpp"

#include "game/view/ui/StandardLabel.hpp"
#include "game/view/ui/elements/tip/ImagedTextField.hpp"

namespace boxcar {

namespace {

constexpr double MARGIN = 10;
/// The field's lines begin with a gap of their own.
constexpr double FIELD_LEFT = 10;
constexpr double EMPTY_FIELD_HEIGHT = 100;
constexpr double TITLE_BAND = 40;
constexpr double ROW_GAP = 15;
constexpr double ROW_ROOM = 45;
constexpr double ROW_MARGIN_UNDER_TITLE = 5;

} // namespace

void ImagedTip::calculateDimensionsAndPositions() {
    updateTextWidth();
    const auto field = _backgroundSprite->add<ImagedTextField>(textWidth, _dividedWords);
    field->setPosition(FIELD_LEFT, _header ? MARGIN + TITLE_BAND : MARGIN);
    // A field without height still gets 100, so the panel does not collapse.
    const double fieldBottom = field->y() + (field->height() > 0 ? field->height() : EMPTY_FIELD_HEIGHT);
    Size panel{textWidth + 2 * MARGIN, fieldBottom + MARGIN};

    if (_header)
        _header->setPosition(MARGIN, MARGIN);
    if (_buttons && _header) {
        _buttons->setPosition(toInt((panel.width - _buttons->width()) / 2), fieldBottom + ROW_MARGIN_UNDER_TITLE);
        panel.height = _buttons->y() + _buttons->height() + ROW_MARGIN_UNDER_TITLE;
    } else if (_buttons) {
        // Without a title, a field 60 high ends at 70 and the panel at 80. The buttons then start
        // at 95 and the panel grows to 125, whatever the row's own height.
        _buttons->setY(panel.height + ROW_GAP);
        panel.height += ROW_ROOM;
    }
    setPanelSize(panel);
    calculatePosition();
}

} // namespace boxcar
