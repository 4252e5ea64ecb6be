/*
 * Drives tutorial lessons by letting the table player run until a bubble needs reading, reporting
 * that bubble, pressing its OK button if one is requested, and going on until a condition holds.
 * `playToEnd` and `playTo` differ only in the condition they hand to `playUntil`. Moves come from
 * `taughtMove`, which reads the current tutorial step whenever the table asks for one. `_lastRead`
 * outlives a call, so a bubble reported in one run is not reported again in the next.
 */
#include "support/LessonPlayer.hpp"

#include "game/tutorial/TutorialProxy.hpp"
#include "game/tutorial/stepdata/TutorialStepDataVO.hpp"
#include "game/view/med/ControlledTriggerList.hpp"
#include "game/view/med/popup/TutorialPopupMed.hpp"
#include "game/view/ui/TutorialNextButtonOffer.hpp"
#include "game/view/ui/TutorialSelection.hpp"
#include "lang/LanguageManager.hpp"
#include "platform/mvc/Facade.hpp"

#include <cstdio>

namespace boxcar::test {

namespace {

/// Of the running chapter's latest bubble; empty before its first.
std::string latestBubbleName() {
    const auto& tutorials = proxy<TutorialProxy>();
    // Searches backwards, because the current step may be one that opens no bubble while an
    // earlier step's bubble is the latest.
    for (int index = tutorials.getCurrentStepNumber(); index >= 0; --index) {
        const auto* const step =
            dynamic_cast<const OpenPopupTutorialStepDataVO*>(tutorials.getActiveTutorial()->steps[index].get());
        int chapter = 0, number = 0;
        // Pads a single digit: "Txt_HelpChap1Text4" becomes "1.04", and "Txt_HelpChap1Text12"
        // becomes "1.12". A popup whose message has another form is passed over.
        if (step && std::sscanf(step->message.c_str(), "Txt_HelpChap%dText%d", &chapter, &number) == 2)
            return std::to_string(chapter) + (number < 10 ? ".0" : ".") + std::to_string(number);
    }
    return {};
}

} // namespace

Ptr<TutorialPopup> LessonPlayer::shownBubble() {
    return std::dynamic_pointer_cast<TutorialPopup>(mediator<TutorialPopupMed>().viewComponent());
}

bool LessonPlayer::isNextLessonOffered() {
    return std::dynamic_pointer_cast<TutorialNextButtonOffer>(shownBubble()) != nullptr;
}

void LessonPlayer::enterTable() {
    _game.tap(translate("Txt_HelpMenu_PokerLearn"));
    _game.waitUntil([&] { return _game.find<TutorialSelection>() != nullptr; }, "the menu of chapters");
}

void LessonPlayer::choose(std::string_view chapter) {
    if (isNextLessonOffered())
        _game.tap(TutorialNextButtonOffer::GO_TO_MENU_BUTTON);
    _game.tap(chapter);
}

void LessonPlayer::next() {
    _game.tap(TutorialNextButtonOffer::NEXT_BUTTON);
}

void LessonPlayer::playToEnd() {
    const auto finishedGames = [&] { return _game.countOf(NotificationList::FINISH_TUTORIAL_GAME); };
    // `before` is counted when the lambda is made, so games finished earlier in the session do not
    // end this run.
    playUntil([&, before = finishedGames()] {
        return isNextLessonOffered() || (!proxy<TutorialProxy>().getActiveTutorial() && finishedGames() > before);
    });
}

void LessonPlayer::playTo(std::string_view bubbleName) {
    playUntil([&] { return shownBubble() && latestBubbleName() == bubbleName; });
}

void LessonPlayer::playUntil(const std::function<bool()>& condition) {
    const auto needsReading = [this] {
        const auto bubble = shownBubble();
        // A bubble with a requested button stops the table even when it has been read, since it
        // still needs its tap.
        return bubble && (bubble != _lastRead.lock() || bubble->params().isButtonRequested);
    };
    while (true) {
        table.playUntil([&] { return condition() || needsReading(); }, [this] { return taughtMove(); });
        // Tested before the bubble is handled, so the one `playTo` waits for is neither reported
        // nor answered here; the next run does both.
        if (condition())
            return;
        const auto bubble = shownBubble();
        // `exchange` stores the new bubble and yields the old one, so a bubble that stops the
        // table twice is reported once.
        if (std::exchange(_lastRead, bubble).lock() != bubble && onBubble)
            onBubble({latestBubbleName(), *bubble});
        if (bubble->params().isButtonRequested)
            _game.tap(TutorialPopup::OK_BUTTON);
    }
}

LessonPlayer::Move LessonPlayer::taughtMove() const {
    const auto turn =
        std::dynamic_pointer_cast<const PokerHudDisableTutorialStepDataVO>(proxy<TutorialProxy>().getCurrentStep());
    // A step that names no button leaves the choice to `freePlay`.
    if (!turn || turn->activeButtonId.empty())
        return freePlay();
    if (turn->activeButtonId == ControlledTriggerList::CALL)
        return Move::CALL;
    return turn->scrollerActive ? bet : Move::SMALLEST_BET;
}

} // namespace boxcar::test
