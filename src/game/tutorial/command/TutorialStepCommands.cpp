/*
 * Carries out the steps that need more than a plain notification. Each command fetches the current
 * step from `TutorialProxy` as the kind it expects, then drives the poker game, the table's
 * controls or the popup queue from the step's data. The commands return without moving the script,
 * which goes on when the listener hears the step's result.
 */
#include "game/tutorial/command/TutorialStepCommands.hpp"

#include "game/pokergame/PokerGameProxy.hpp"
#include "game/pokergame/ProcessUserActionParamVO.hpp"
#include "game/pokergame/ai/AIViewProxy.hpp"
#include "game/tutorial/TutorialProxy.hpp"
#include "game/tutorial/stepdata/TutorialStepDataVO.hpp"
#include "game/view/med/ControlledTriggerList.hpp"
#include "lang/LanguageManager.hpp"
#include "platform/mvc/Facade.hpp"
#include "poker/PokerModel.hpp"
#include "poker/table/Betting.hpp"

namespace boxcar {
namespace {

using namespace NotificationList;

// The step comes from the proxy and not from the notification's body, so a command works only
// while a step of its own kind is current. The reference outlives the temporary pointer because
// the chapter keeps its steps in its list.
template <class Step>
const Step& currentStep() {
    return require(dynamic_cast<const Step*>(proxy<TutorialProxy>().getCurrentStep().get()), "current step");
}

// For a call or check the scripted amount does not matter: the seat pays what it is short of the
// highest bet. A raise scripted at 8 stays 8 when 4 are owed, but becomes 12 when 12 are owed.
// Other decisions keep their amount.
Chips costOf(const NpcDesicionTutorialStepDataVO& move, const poker::TurnObj& turn) {
    const Chips toCall = poker::chipsShortOfHighestBet(turn, turn.activePerson);
    switch (move.desicion) {
    case DecisionType::CALL:
    case DecisionType::CHECK: return toCall;
    case DecisionType::RAISE:
    case DecisionType::BET:
        // The engine would take anything less for a fold.
        return std::max(move.betAmount, toCall);
    default: return move.betAmount;
    }
}

// The switch for all controls has to come first, since it would undo the single ones. With the
// call button named and no slider, everything but that button goes off, the slider is switched off
// by name, and the hand info and overview come back on. With no button named, all go on and the
// slider still follows its own flag.
void gateControls(const PokerHudDisableTutorialStepDataVO& turn) {
    const bool allowsAll = turn.activeButtonId.empty();
    sendNotification(allowsAll ? ENABLE_ALL_TRIGGERERS_WITH_EXCEPTION : DISABLE_ALL_TRIGGERERS_WITH_EXCEPTION,
                     turn.activeButtonId);
    sendNotification(turn.scrollerActive ? ENABLE_SINGLE_TRIGGERER : DISABLE_SINGLE_TRIGGERER,
                     ControlledTriggerList::BET_SCROLLER);
    sendNotification(ENABLE_SINGLE_TRIGGERER, ControlledTriggerList::HAND_INFO);
    sendNotification(ENABLE_SINGLE_TRIGGERER, ControlledTriggerList::OVERVIEW);
}

} // namespace

void NpcDesicionTutorialStepCMD::execute(const Notification&) {
    const auto& move = currentStep<NpcDesicionTutorialStepDataVO>();
    const auto& turn = proxy<PokerGameProxy>().getPokerModel().currentTurn();
    // Written into the same record that `move` refers to, so the amount sent below is already the
    // adjusted one. Sending first would use the scripted amount.
    proxy<TutorialProxy>().keepScriptedBet(costOf(move, turn));
    // Nobody folds where checking is free: a script's fold may meet a table where the user went all in before.
    const bool checks = move.desicion == DecisionType::FOLD && poker::chipsShortOfHighestBet(turn, move.seatId) <= 0;
    // A fold with nothing to pay goes out as a check for 0 chips; with 4 owed it stays a fold.
    sendNotification(PROCESS_USER_ACTION,
                     ProcessUserActionParamVO{.action = checks ? DecisionType::CHECK : move.desicion,
                                              .chipAmount = checks ? 0 : move.betAmount,
                                              .seat = move.seatId});
}

void PokerHudDisableTutorialStepCMD::execute(const Notification&) {
    const auto& turn = currentStep<PokerHudDisableTutorialStepDataVO>();
    auto& game = proxy<PokerGameProxy>();
    game.getPokerView().askUsersAction(game.getPokerModel().getAskUserActionParams());
    // Comes after the view has asked for the move, so that the lesson's limits on the controls are
    // applied last.
    gateControls(turn);
}

namespace {

/// A bubble whose step names no title key has none: looked up, the empty key would give a blank title.
std::string titleOf(const OpenPopupTutorialStepDataVO& step) {
    return step.header.empty() ? std::string() : translate(step.header);
}

} // namespace

void OpenPopupTutorialStepCMD::execute(const Notification&) {
    const auto& step = currentStep<OpenPopupTutorialStepDataVO>();
    sendNotification(ADD_TUTORIAL_POPUP_ON_QUEUE, TutorialPopupDataVO{.header = titleOf(step),
                                                                      .message = translate(step.message),
                                                                      .isTappingOnOKRequired = true,
                                                                      .isButtonRequested = true});
}

// Unlike the plain bubble, this one follows the step's own settings. `clickOutsideToClose` is
// turned round on the way: a bubble that a touch outside may close does not require a tap on OK.
void OpenPopupWithPointTutorialStepCMD::execute(const Notification&) {
    const auto& step = currentStep<OpenPopupWithPointTutorialStepDataVO>();
    sendNotification(ADD_TUTORIAL_POPUP_ON_QUEUE,
                     TutorialPopupDataVO{.header = titleOf(step),
                                         .message = translate(step.message),
                                         .point = step.point,
                                         .direction = step.direction,
                                         .stageEnabled = step.enableOutside,
                                         .isTappingOnOKRequired = !step.clickOutsideToClose,
                                         .isButtonRequested = step.needButton});
}

void ContinueWithAITutorialStepCMD::execute(const Notification&) {
    // The decisions go back to the computer players before the engine is told to move to the next
    // player; otherwise that seat could still be waiting for a scripted move. The step itself ends
    // later, on `FINISH_TUTORIAL_GAME`, not on the notification sent last here.
    proxy<PokerGameProxy>().letLessonDecide(false);
    sendNotification(REPORT_VIEW_FINISH, poker::ViewReport::NEXT_PLAYER);
    sendNotification(TutorialNotificationList::CONTINUE_WITH_AI_FINISHED);
}

} // namespace boxcar
