/*
 * Fills the rating popup with a title, a message and three buttons, and turns each button's tap
 * into an event of the popup's own. What an answer leads to is left to the listeners.
 */
#include "game/view/ui/screen/services/RatingPanel.hpp"

#include "game/asset/Theme.hpp"
#include "game/view/ui/MultilineLabel.hpp"
#include "platform/services/RatingPrompt.hpp"
#include "platform/text/Unicode.hpp"

namespace boxcar {

namespace {

// Large enough to hide the offer of the next lesson, over which it opens.
constexpr int PANEL_WIDTH = 580;
constexpr int PANEL_HEIGHT = 240;
// The width follows the panel's: 580 - 60 = 520 leaves 30 free on either side. The box ends at 65
// + 130 = 195 of the panel's 240, so a taller message needs both heights changed.
constexpr Rect MESSAGE_BOX{30, 65, PANEL_WIDTH - 60, 130};
constexpr double MESSAGE_SIZE = 29;

} // namespace

void RatingPanel::init(const RatingTexts& texts) {
    setBgWidth(PANEL_WIDTH);
    setBgHeight(PANEL_HEIGHT);
    setTitle(toUpperCase(texts.title));
    _holder
        ->add<MultilineLabel>(texts.message, LabelLook{.size = MESSAGE_SIZE,
                                                       .color = Theme::BROWN,
                                                       .font = Theme::font(),
                                                       .width = MESSAGE_BOX.width,
                                                       .height = MESSAGE_BOX.height})
        ->setPosition(MESSAGE_BOX.x, MESSAGE_BOX.y);
    createBottomButtonRow({{texts.rateLabel, [this] { dispatchEventWith(RATE_TAP); }},
                           {texts.laterLabel, [this] { dispatchEventWith(LATER_TAP); }},
                           {texts.neverLabel, [this] { dispatchEventWith(NEVER_TAP); }}});
    createBlackOverlay(true);
    update();
}

} // namespace boxcar
