/*
 * Runs a chapter from request to teardown. Opening one activates it in `TutorialProxy`, registers
 * a `TutorialStepListener` for its starter and step results, binds the step commands, creates the
 * game and then sends the trigger that sets the script going. The proxy's active chapter is the
 * shared state: without one, starting stops early and finishing does nothing.
 */
#include "game/tutorial/TutorialCommands.hpp"

#include "game/StatusInfo.hpp"
#include "game/pokergame/PokerGameProxy.hpp"
#include "game/tutorial/TutorialId.hpp"
#include "game/tutorial/TutorialProxy.hpp"
#include "game/tutorial/TutorialStepListener.hpp"
#include "game/tutorial/command/TutorialStepCommands.hpp"
#include "game/tutorial/stepdata/TutorialStepDataVO.hpp"
#include "game/tutorial/tutorials/Chapters.hpp"
#include "platform/mvc/Facade.hpp"

#include <algorithm>

namespace boxcar {
namespace {

using namespace NotificationList;
using namespace TutorialNotificationList;

constexpr std::pair<std::string_view, CommandFactory> STEP_COMMANDS[] = {
    {OPEN_TUTORIAL_POPUP, makeCommand<OpenPopupTutorialStepCMD>},
    {OPEN_TUTORIAL_POPUP_WITH_POINT, makeCommand<OpenPopupWithPointTutorialStepCMD>},
    {NPC_DESICION, makeCommand<NpcDesicionTutorialStepCMD>},
    {POKER_HUD_DISABLE, makeCommand<PokerHudDisableTutorialStepCMD>},
    {CONTINUE_WITH_AI, makeCommand<ContinueWithAITutorialStepCMD>},
};

// Many steps wait for the same result: a deal, a dealer's step and two opponents' moves all end on
// `PENDING_NEXT_PLAYER_DECISION`, so those four steps give one name. Only the views are copied, so
// the text behind them must outlive the listener.
std::vector<std::string_view> distinctResultsOf(const TutorialDataVO& chapter) {
    std::vector<std::string_view> names;
    for (const auto& step : chapter.steps)
        if (std::ranges::count(names, step->resultActionName) == 0)
            names.push_back(step->resultActionName);
    return names;
}

} // namespace

// `TutorialProxy` picks the next chapter from `TutorialId::ALL`, so an id listed there has to be
// added here too, or opening it leaves no chapter active.
void InitTutorialDataCMD::execute(const Notification&) {
    auto& tutorials = proxy<TutorialProxy>();
    tutorials.addTutorial(TutorialId::BASICS, std::make_shared<BasicsTutorial>());
    tutorials.addTutorial(TutorialId::CARD_COMBINATIONS, std::make_shared<CardCombinationsTutorial>());
    tutorials.addTutorial(TutorialId::TACTICS, std::make_shared<TacticTutorial>());
    tutorials.addTutorial(TutorialId::BLUFF, std::make_shared<BluffTutorial>());
    tutorials.addTutorial(TutorialId::REAL_DEAL, std::make_shared<RealDealTutorial>());
}

void StartTutorialCMD::execute(const Notification& notification) {
    auto& tutorials = proxy<TutorialProxy>();
    tutorials.activateTutorial(notification.body.as<std::string>());
    const auto chapter = tutorials.getActiveTutorial();
    if (!chapter)
        return;

    Facade& facade = Facade::instance();
    // A listener knows the starter and results of one chapter only, so one left from an earlier
    // chapter goes first.
    facade.removeMediator(TutorialStepListener::NAME);
    facade.registerMediator(create<TutorialStepListener>(chapter->starter, distinctResultsOf(*chapter)));
    for (const auto& [name, command] : STEP_COMMANDS)
        facade.registerCommand(name, command);

    // `TutorialProxy::stopTutorial` sends the matching `ENABLE_TROPHIES`.
    sendNotification(DISABLE_TROPHIES);
    StatusInfo::instance().POKER_TUTORIAL_IS_ACTIVE = true;
}

void OpenTutorialCMD::execute(const Notification& notification) {
    const auto& chapterId = notification.body.as<std::string>();
    if (chapterId == TutorialId::REAL_DEAL)
        StatusInfo::instance().TUTORIAL_ROUNDS_PLAYED = 0;
    // The order matters: the trigger is the chapters' starter, so the listener must be registered
    // and the game created before it is sent, or the first step would have nobody to start it and
    // no table to deal at.
    sendNotification(START_TUTORIAL, chapterId);
    sendNotification(CREATE_TUTORIAL_GAME, chapterId);
    sendNotification(TUTORIAL_TRIGGER);
}

void OpenNextTutorialCMD::execute(const Notification&) {
    sendNotification(OPEN_TUTORIAL, proxy<TutorialProxy>().getNextTutorialId());
}

void FinishTutorialCMD::execute(const Notification&) {
    auto& tutorials = proxy<TutorialProxy>();
    if (!tutorials.getActiveTutorial())
        return;

    Facade& facade = Facade::instance();
    // With the listener gone first, nothing sent during the teardown can move the script on.
    facade.removeMediator(TutorialStepListener::NAME);
    for (const auto name : {OPEN_TUTORIAL_POPUP, OPEN_TUTORIAL_POPUP_WITH_POINT, NPC_DESICION, POKER_HUD_DISABLE})
        facade.removeCommand(name);

    tutorials.stopTutorial();
    proxy<PokerGameProxy>().letLessonDecide(false);
}

void TutorialFinishedCMD::execute(const Notification&) {}

} // namespace boxcar
