/*
 * Carries the steps of a hand between the table's view, the proxy and the engine. Rounds and
 * dealer cards are recorded in `PokerGameProxy`, while player actions and the view's reports go on
 * to its engine. Trophy notifications follow once the data they concern is in place.
 */
#include "game/pokergame/HandFlowCommands.hpp"

#include "api/main/APIManager.hpp"
#include "game/GameConfig.hpp"
#include "game/NotificationList.hpp"
#include "game/ads/PPAEvent.hpp"
#include "game/pokergame/PokerGameProxy.hpp"
#include "game/pokergame/ProcessUserActionParamVO.hpp"
#include "game/pokergame/ai/DealerActionDataVO.hpp"
#include "log/Logger.hpp"
#include "poker/PokerModel.hpp"

#include <algorithm>

namespace boxcar {
namespace {

using namespace NotificationList;

} // namespace

void StartNewPokerRoundCMD::execute(const Notification& notification) {
    auto& poker = proxy<PokerGameProxy>();
    // Checked before `startRound`, so no new hand is opened for a user who has decided to leave.
    if (poker.proxyData().isUserDecideToLeaveTable)
        return sendNotification(LEAVE_TABLE_NOW);

    poker.startRound(notification.body.shared<PokerRoundDataVO>());

    // These go out after `startRound`, so that their handlers find the new round in the proxy.
    sendNotification(UPDATE_POKER_CHIPS);
    sendNotification(TROPHY_ACTION_ROUND_INFO);
    sendNotification(TROPHY_ACTION_HAND_TYPE);
}

void UpdatePokerChipsCMD::execute(const Notification&) {
    proxy<PokerGameProxy>().updatePlayerStandings(this);
}

std::string ReportViewFinishCMD::logMessage(const Notification& notification) const {
    return std::string(toText(notification.body.as<poker::ViewReport>()));
}

void ReportViewFinishCMD::execute(const Notification& notification) {
    const auto report = notification.body.as<poker::ViewReport>();
    auto& game = proxy<PokerGameProxy>();
    // In a lesson the engine is not told that the view is ready for the next player, which leaves
    // the decision to the lesson. Every other report reaches the engine even then.
    if (report == poker::ViewReport::NEXT_PLAYER && game.isLessonDeciding())
        sendNotification(PENDING_NEXT_PLAYER_DECISION);
    else
        game.getPokerModel().reportViewFinish(report);
}

void ProcessUserActionCMD::execute(const Notification& notification) {
    // The names bind by position, so they must follow the field order of
    // `ProcessUserActionParamVO`. The engine takes the seat first, unlike the record.
    const auto& [action, chipAmount, seat, houseBet] = notification.body.as<ProcessUserActionParamVO>();
    proxy<PokerGameProxy>().getPokerModel().processPlayerAction(seat, action, chipAmount, houseBet);
}

void SetNextDealerStateCMD::execute(const Notification&) {
    proxy<PokerGameProxy>().getPokerModel().nextState();
}

void AddDealerCardCMD::execute(const Notification& notification) {
    for (const auto& card : notification.body.as<DealerActionDataVO>().cards)
        proxy<PokerGameProxy>().addDealerCardToRoundData(card);
    // Sent once after the loop, so three cards dealt together cause one check of the hand, with
    // all three in place.
    sendNotification(TROPHY_ACTION_HAND_TYPE);
}

void PokerGameRoundCompleteCMD::execute(const Notification& notification) {
    const auto result = notification.body.shared<PokerRoundCompleteDataVO>();
    // The trophies and the score receive the same shared result, before a win is reported.
    sendNotification(TROPHY_ACTION_ROUND_RESULT, result);
    sendNotification(SET_SCORE_BY_CURRENT_HAND, result);
    if (proxy<PokerGameProxy>().isPlayerInList(result->winnerList))
        APIManager::instance().reportAction(APIActionList::PPA_EVENT, PPAEvent::WIN_A_HAND);
}

void FoldAndSkipCMD::execute(const Notification&) {
    proxy<PokerGameProxy>().skipRound();
}

void ShowAllAvailablePeekEyesCMD::execute(const Notification&) {
    // The room's mediator hides its control bar on the same notification.
    const auto& poker = proxy<PokerGameProxy>();
    // Goes through the seats of a tournament table whatever the game. At a smaller table the seats
    // without a player give null and are skipped.
    for (int seat = 0; seat < GameConfig::TOURNAMENT_TABLE_SEAT_AMOUNT; ++seat) {
        const auto player = poker.getPlayerFromSeat(seat);
        // An eye opens only over an opponent who is still playing the hand and whose cards are not
        // open yet.
        if (player && player->type != PlayerType::USER && player->state == PlayerState::PLAYING &&
            !poker.areSeatCardsOpen(seat))
            sendNotification(OPEN_PEEK_EYE_ON_SEAT, seat);
    }
}

} // namespace boxcar
