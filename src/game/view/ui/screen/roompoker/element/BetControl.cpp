/*
 * Lays out the slider and its amount label and keeps them in step. A new range and the user's
 * moves both end in `handleChange`, which settles the value before it updates the label and tells
 * the listeners.
 */
#include "game/view/ui/screen/roompoker/element/BetControl.hpp"

#include "game/asset/Theme.hpp"
#include "game/view/ui/TextFilters.hpp"
#include "game/view/ui/screen/roompoker/element/ControlButton.hpp"
#include "platform/controls/Slider.hpp"
#include "platform/display/Image.hpp"
#include "platform/text/TextField.hpp"

namespace boxcar {

namespace {

constexpr Rect SLIDER_AREA{8, 5, 377, 37};
constexpr double THUMB_TOUCH_WIDTH = 70;
constexpr Rect AMOUNT_AREA{411, 8, 73, 32};
constexpr double AMOUNT_SIZE = 23;

/// From this share of the stack on, the user means all of it.
constexpr int ALL_IN_PERCENT = 95;
constexpr Chips COARSE_FROM = 100;
constexpr Chips COARSE_STEP = 10;

} // namespace

BetControl::BetControl() {
    const auto plate = addChild(createImage("IF_poker_slider"));
    addControlShade(*this, *plate);

    _slider = add<Slider>();
    _slider->setThumb(createImage("IF_slider_button"), THUMB_TOUCH_WIDTH);
    _slider->setPosition(SLIDER_AREA.x, SLIDER_AREA.y);
    _slider->setSize(SLIDER_AREA.width, SLIDER_AREA.height);
    _slider->setRange(0, 100);
    _slider->setStep(1);
    _slider->setValue(50);
    // Attached after the starting values are set, because `handleChange` writes to `_amountLabel`,
    // which is made only below.
    _slider->addEventListener(Events::CHANGE, this, [this] { handleChange(); });

    _amountLabel = add<TextField>("0", TextFormat{.font = std::string(Theme::font()),
                                                  .size = AMOUNT_SIZE,
                                                  .color = Theme::YELLOW,
                                                  .bold = true,
                                                  .align = HAlign::CENTER,
                                                  .filters = {TextFilters::DARK_GLOW}});
    _amountLabel->fitInto(AMOUNT_AREA);
}

void BetControl::setRange(Chips minimum, Chips maximum) {
    _slider->setRange(minimum, maximum);
    _slider->setValue(minimum);
    // The slider reports nothing when its value happens to stay the same.
    handleChange();
}

Chips BetControl::amount() const {
    return toInt(_slider->value());
}

bool BetControl::isAtMaximum() const {
    // An exact comparison will do, since `handleChange` sets the value to the maximum itself.
    return _slider->value() == _slider->maximum();
}

void BetControl::handleChange() {
    // With a maximum of 1000, any value from 950 on becomes 1000. A smallest bet that is already
    // that close goes all in at once, and a range of 0 to 0 passes as well.
    if (_slider->value() * 100 >= _slider->maximum() * ALL_IN_PERCENT)
        _slider->setValue(_slider->maximum());
    // Chosen after the snap, from the final amount: single chips up to 99, tens from 100 on.
    _slider->setStep(amount() >= COARSE_FROM ? COARSE_STEP : 1);
    _amountLabel->setText(std::to_string(amount()));
    dispatchEventWith(Events::CHANGE);
}

} // namespace boxcar
