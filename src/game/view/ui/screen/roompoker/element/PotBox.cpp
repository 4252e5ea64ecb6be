/*
 * Draws the pot's plate with a fixed dollar sign and an amount that changes. Each change,
 * including the first zero and every increase, goes through `setPotValue`, which keeps the number
 * and the text in step. The label is made in `onCreate`, so no value may be set before that.
 */
#include "game/view/ui/screen/roompoker/element/PotBox.hpp"

#include "game/asset/Theme.hpp"
#include "game/view/ui/StandardLabel.hpp"
#include "game/view/ui/TextFilters.hpp"
#include "game/view/ui/screen/roompoker/element/CashString.hpp"
#include "platform/controls/SlicedImage.hpp"

namespace boxcar {

namespace {

// The caps keep their width while the middle stretches to fill `WIDTH`.
constexpr double PLATE_CAP = 30, PLATE_MIDDLE = 5;
constexpr double FONT_SIZE = 23;
constexpr double TEXT_Y = 1.5;
/// The middle of the plate's brass end.
constexpr double SIGN_CENTER_X = 15;
constexpr double SIGN_ALPHA = 0.8;
constexpr double AMOUNT_WIDTH = 106;
// The amount starts just past the cap, at 31, and its 106 pixels end at 137, within the plate's
// 144.
constexpr Point AMOUNT_POSITION{PLATE_CAP + 1, TEXT_Y};

} // namespace

void PotBox::onCreate() {
    Container::onCreate();
    setTouchable(false);
    add<Scale3Image>(texture("IF_poker_pot"), PLATE_CAP, PLATE_MIDDLE)->setWidth(WIDTH);

    const auto sign =
        add<StandardLabel>("$", LabelLook{.size = FONT_SIZE, .color = Theme::BLACK, .font = Theme::font()});
    // Centred by its measured width: a sign 12 wide starts at 15 - 6 = 9.
    sign->setPosition(SIGN_CENTER_X - sign->width() / 2, TEXT_Y);
    sign->setAlpha(SIGN_ALPHA);

    _label = add<StandardLabel>("", LabelLook{.size = FONT_SIZE,
                                              .color = Theme::YELLOW,
                                              .font = Theme::font(),
                                              .filters = std::vector{TextFilters::DARK_GLOW},
                                              .width = AMOUNT_WIDTH});
    setPotValue(0);
}

void PotBox::setPotValue(Chips value) {
    _value = value;
    _label->updateText(cashString(value));
    // Placed again after each new text, as the label may have shrunk to fit its width.
    _label->setPosition(AMOUNT_POSITION);
}

} // namespace boxcar
