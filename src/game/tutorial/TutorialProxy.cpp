/*
 * Holds the chapters and plays the active one as a chain of notifications. `startTutorial` runs
 * the first step; `executeStep` either sends the step's action or passes over it, and
 * `stepFinished` moves to the next step or completes the chapter. Between steps control returns to
 * the listener, which calls `stepFinished` when the awaited result arrives. The step number, the
 * started flag and the passed-bubble flag carry the state from one call to the next.
 */
#include "game/tutorial/TutorialProxy.hpp"

#include "game/NotificationList.hpp"
#include "game/googleplay/GooglePlayProxy.hpp"
#include "game/pokergame/PokerGameProxy.hpp"
#include "game/tutorial/TutorialId.hpp"
#include "game/tutorial/stepdata/TutorialStepDataVO.hpp"
#include "log/Logger.hpp"
#include "platform/mvc/Facade.hpp"
#include "poker/PokerModel.hpp"

#include <algorithm>

namespace boxcar {

using namespace NotificationList;

namespace {

// Before there is a poker model or a round, nobody counts as all in, so the step that deals the
// first hand can be checked too.
bool isAllIn(int seat) {
    const auto& game = proxy<PokerGameProxy>();
    if (!game.hasPokerModel())
        return false;
    const auto& hand = game.getPokerModel().pokerSave().roundObj;
    return hand && hand->isAllIn(seat);
}

} // namespace

void TutorialProxy::addTutorial(std::string_view tutorialId, const Ptr<TutorialDataVO>& tutorial) {
    tutorial->id = tutorialId;
    _tutorials[tutorial->id] = tutorial;
}

Ptr<const TutorialDataVO> TutorialProxy::getTutorial(std::string_view tutorialId) const {
    const auto found = _tutorials.find(tutorialId);
    return found == _tutorials.end() ? nullptr : found->second;
}

void TutorialProxy::activateTutorial(std::string_view tutorialId) {
    const auto found = _tutorials.find(tutorialId);
    _activeTutorial = found == _tutorials.end() ? nullptr : found->second;
    _currentStepNumber = 0;
    _bubblePassed = false;
}

Ptr<const TutorialStepDataVO> TutorialProxy::getCurrentStep() const {
    return currentStep();
}

// Null also once the number has run past the last step, which is how `stepFinished` recognises the
// end: with 5 steps, numbers 0 to 4 give a step and 5 gives null.
Ptr<TutorialStepDataVO> TutorialProxy::currentStep() const {
    if (!_activeTutorial || _currentStepNumber >= std::ssize(_activeTutorial->steps))
        return nullptr;
    return _activeTutorial->steps[_currentStepNumber];
}

void TutorialProxy::keepScriptedBet(Chips amount) {
    require(dynamic_cast<NpcDesicionTutorialStepDataVO*>(currentStep().get()), "a scripted move").betAmount = amount;
}

void TutorialProxy::startTutorial() {
    if (!_activeTutorial)
        return;
    // Set before the first step is sent, because that step's result may arrive during the send and
    // the listener takes results only from a started chapter.
    _isStarted = true;
    sendNotification(TUTORIAL_STARTED);
    executeStep();
}

void TutorialProxy::executeStep() {
    if (!_activeTutorial)
        return Logger::log(Logger::WARNING_LOG, this, "There is no active tutorial");
    sendNotification(TUTORIAL_STEP_STARTED);
    const auto step = currentStep();
    if (isPassed(require(step)))
        return stepFinished();
    sendNotification(step->actionName, step);
}

/// The table never asks an all-in seat again, so a script's move for it, and what asks the user for one, are passed.
bool TutorialProxy::isPassed(const TutorialStepDataVO& step) {
    if (step.actionName == CLOSE_CURRENT_TUTORIAL_POPUP)
        return std::exchange(_bubblePassed, false);
    const auto* const move = dynamic_cast<const NpcDesicionTutorialStepDataVO*>(&step);
    const bool passed =
        (move && isAllIn(move->seatId)) || (step.isUsersMove && isAllIn(proxy<PokerGameProxy>().getUserSeat()));
    if (dynamic_cast<const OpenPopupTutorialStepDataVO*>(&step))
        _bubblePassed = passed;
    return passed;
}

void TutorialProxy::stepFinished() {
    sendNotification(TUTORIAL_STEP_FINISHED);
    // The number moves on only after `TUTORIAL_STEP_FINISHED`, so whoever hears that still finds
    // the finished step as the current one. It must move before `executeStep`, or the same step
    // would run again.
    ++_currentStepNumber;
    if (getCurrentStep())
        executeStep();
    else
        finishTutorial();
}

void TutorialProxy::finishTutorial() {
    const std::string chapter = require(_activeTutorial).id;
    // Recorded before the save is requested, so that the save includes this chapter.
    setChapterFinished(chapter);
    // The tick is the player's to keep, even if the game dies before the table is left.
    sendNotification(SAVE_GAME, {}, "TutorialProxy finishTutorial");
    sendNotification(FINISH_TUTORIAL, chapter);
    sendNotification(TUTORIAL_FINISHED);
}

void TutorialProxy::stopTutorial() {
    _isStarted = false;
    // Kept because `getNextTutorialId` counts from the chapter last stopped, and the active one is
    // let go on the next line.
    _previousTutorialId = require(_activeTutorial).id;
    _activeTutorial = nullptr;
    _currentStepNumber = 0;
    sendNotification(ENABLE_TROPHIES);
}

bool TutorialProxy::hasNextTutorial() const {
    // While the last chapter is being played, the id last stopped may still be that of "bluff",
    // after which the last chapter itself would be offered as the next.
    if (_activeTutorial && _activeTutorial->id == TutorialId::REAL_DEAL)
        return false;
    return !getNextTutorialId().empty();
}

std::string_view TutorialProxy::getNextTutorialId() const {
    using TutorialId::ALL;
    // With no chapter stopped yet the search finds nothing and the first one is next. After
    // "basics" comes "cardcombination", and after "realdeal" an empty id.
    const auto previous = std::ranges::find(ALL, _previousTutorialId);
    if (previous == ALL.end())
        return ALL.front();
    return previous + 1 == ALL.end() ? std::string_view() : previous[1];
}

bool TutorialProxy::getChapterFinished(std::string_view chapter) const {
    return std::ranges::count(_data->completedTutorials, chapter) > 0;
}

void TutorialProxy::setChapterFinished(std::string_view chapter) {
    if (!getChapterFinished(chapter))
        _data->completedTutorials.emplace_back(chapter);
    // Reported on repeated completions as well, but only where a `GooglePlayProxy` is registered.
    if (Facade::instance().retrieveProxy(GooglePlayProxy::NAME))
        proxy<GooglePlayProxy>().setAchievementDataFromTutorial(chapter, 1);
}

} // namespace boxcar
