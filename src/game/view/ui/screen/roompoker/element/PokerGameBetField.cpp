/*
 * Shows a bet as chips with a tag for the amount, and fans of house keys beside it. The tag and
 * its text size each other: a new amount or a new skin leads to `fitTag`, which widens the skin to
 * the text and then sets the label to the skin. `onCreate` must come first, since it makes the
 * label, the key holder and the first skin.
 */
#include "game/view/ui/screen/roompoker/element/PokerGameBetField.hpp"

#include "game/asset/Theme.hpp"
#include "game/view/ui/screen/roompoker/element/HouseKeyStack.hpp"
#include "platform/controls/SlicedImage.hpp"
#include "platform/display/Image.hpp"
#include "platform/text/TextField.hpp"

namespace boxcar {

namespace {

constexpr double TAG_Y = 12;
constexpr double TAG_CAP = 12, TAG_MIDDLE = 5;
constexpr double TAG_MIN_WIDTH = 40;
constexpr double TAG_PADDING_LEFT = 10, TAG_PADDING_RIGHT = 11;
constexpr double AMOUNT_FONT_SIZE = 15;
constexpr double AMOUNT_RISE = 1;
constexpr double FOLDED_ALPHA = 0.7;
constexpr double KEYS_X = -10;

} // namespace

void PokerGameBetField::onCreate() {
    Container::onCreate();
    setTouchable(false);
    addChild(createImage(CHIPS_TEXTURE));
    _tag = add<Sprite>();
    _tag->setY(TAG_Y);
    _label = _tag->add<TextField>(
        "", TextFormat{
                .font = std::string(Theme::font()), .size = AMOUNT_FONT_SIZE, .bold = true, .align = HAlign::CENTER});
    _label->setVAlign(VAlign::CENTER);
    _label->setPosition(TAG_PADDING_LEFT, -AMOUNT_RISE);
    _keys = add<Sprite>();
    // Gives the tag a skin from the start, because `fitTag` uses it without a check.
    colorizeLowBet();
}

void PokerGameBetField::setAmount(Chips value) {
    _amount = value;
    _label->setText(std::to_string(value));
    fitTag();
}

void PokerGameBetField::colorizeIncreaseBet() {
    setSkin("IF_set_green2");
}

void PokerGameBetField::colorizeLowBet() {
    setSkin("IF_set_white2");
}

void PokerGameBetField::colorizeFold() {
    setSkin("IF_set_grey2", FOLDED_ALPHA);
    _isColorLocked = true;
}

void PokerGameBetField::colorizeAllIn() {
    setSkin("IF_set_red2");
    _isColorLocked = true;
}

void PokerGameBetField::addKey(int totalKey) {
    // Each call lays another fan at the same place, and the fans gather until `hide` disposes
    // them.
    const auto stack = _keys->add<HouseKeyStack>();
    stack->setKeyAmount(totalKey);
    stack->setX(KEYS_X);
}

void PokerGameBetField::hide() {
    _keys->disposeChildren();
    // Ends the lock set by a fold or an all-in. The amount and the skin stay as they were.
    _isColorLocked = false;
    setVisible(false);
}

void PokerGameBetField::setSkin(std::string_view textureName, double labelAlpha) {
    // Set before the early return, so that the alpha changes even if the skin does not.
    _label->setAlpha(labelAlpha);
    if (_skin && _skin->texture()->name() == textureName)
        return;
    disposeAndReset(_skin);
    _skin = create<Scale3Image>(texture(textureName), TAG_CAP, TAG_MIDDLE);
    // Index 0 puts the skin beneath the label.
    _tag->addChildAt(_skin, 0);
    fitTag();
}

void PokerGameBetField::fitTag() {
    constexpr double PADDING = TAG_PADDING_LEFT + TAG_PADDING_RIGHT;
    // The padding adds 21: a text 30 wide gives a tag of 51. A text 10 wide would give 31, which
    // is raised to 40 and leaves the label 19.
    _skin->setWidth(std::max(TAG_MIN_WIDTH, _label->textSize().width + PADDING));
    _label->setSize(_skin->width() - PADDING, _skin->height());
}

} // namespace boxcar
