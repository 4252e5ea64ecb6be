/*
 * Takes the bubble's title and message from the chapter's text keys and gives it two buttons, each
 * sending its own event.
 */
#include "game/view/ui/TutorialNextButtonOffer.hpp"

#include "lang/LanguageManager.hpp"
#include "platform/controls/Button.hpp"

namespace boxcar {
namespace {

constexpr double BUTTON_GAP = 20;

} // namespace

void TutorialNextButtonOffer::init() {
    const std::string keys = "Txt_HelpChap" + std::to_string(_chapter);
    // For chapter 3 this is Txt_HelpChap3RepeatTextAllIn; if it is not declared, or the user is
    // not all in, Txt_HelpChap3RepeatText is used.
    const std::string allIn = keys + "RepeatTextAllIn";
    // A key that no table declares comes back as it is.
    const bool toldApart = _userAllIn && translate(allIn) != allIn;
    setParams({.header = translate(keys + "RepeatTitle"),
               .message = translate(toldApart ? allIn : keys + "RepeatText"),
               .isTappingOnOKRequired = true,
               .isButtonRequested = true});
    // The base reads the parameters while it builds the bubble, and calls createButton because a
    // button is requested, so they must be set before.
    TutorialPopup::init();
}

void TutorialNextButtonOffer::createButton() {
    const auto next = createScaleButton(translate("tutorialNext"), NEXT_BUTTON);
    const auto menu = createScaleButton(translate("tutorialNextSubject"), GO_TO_MENU_BUTTON);
    // The menu button stays at x 0, so the next button stands to its right although it was added
    // first.
    next->setX(menu->width() + BUTTON_GAP);
}

} // namespace boxcar
