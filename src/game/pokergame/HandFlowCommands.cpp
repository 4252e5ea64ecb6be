#include "game/pokergame/HandFlowCommands.hpp"

#include "api/main/APIManager.hpp"
#include "game/GameConfig.hpp"
#include "game/NotificationList.hpp"
#include "game/ads/PPAEvent.hpp"
#include "game/pokergame/PokerGameProxy.hpp"
#include "game/pokergame/ProcessUserActionParamVO.hpp"
#include "game/pokergame/ai/DealerActionDataVO.hpp"
#include "game/view/med/screen/pokergamescreen/PokerRoomScreenMed.hpp"
#include "log/Logger.hpp"
#include "poker/PokerModel.hpp"

#include <algorithm>

namespace boxcar {
namespace {

using namespace NotificationList;

/// A state that holds until the player has been ranked by it.
bool awaitsRanking(PlayerState state) {
    return state == PlayerState::DECIDED_TO_LEAVE || state == PlayerState::CHEAT_AND_WIN;
}

/// Brings the records of the seated players up to date, and returns them in seat order.
PlayerList refreshSeatedPlayers(const poker::PokerSave& save, const Logger::Caller& caller) {
    const auto& round = save.round();
    PlayerList players;
    std::string trail;
    for (std::size_t seat = 0; seat < save.players.size(); ++seat) {
        trail += "i" + std::to_string(seat);
        const auto& model = save.players[seat];
        if (!model)
            continue;
        const auto& player = model->getPlayerData();
        if (!player || !round.isDealtIn(player->seat)) {
            Logger::log(Logger::WARNING_LOG, caller, "ERROR!!! EMPTY PLAYERSPLAYING " + trail);
            continue;
        }
        player->bet = round.stakeOf(player->seat);
        player->chipAmount = model->chipAmount;
        if (!awaitsRanking(player->state))
            player->state = round.isPlaying(player->seat) ? PlayerState::PLAYING : PlayerState::FOLDED;
        players.push_back(player);
    }
    return players;
}

/// Equal stacks keep their order. A user who cheats keeps the rank that was claimed.
void rankByChips(PlayerList players, const Ptr<PlayerDataVO>& user) {
    std::ranges::stable_sort(players, std::greater(), &PlayerDataVO::totalChips);
    if (user && user->state == PlayerState::CHEAT_AND_WIN && std::erase(players, user) > 0)
        players.insert(players.begin() + std::clamp(user->rank - 1, 0, static_cast<int>(players.size())), user);

    int rank = 0;
    for (const auto& player : players) {
        player->rank = ++rank;
        if (awaitsRanking(player->state))
            player->state = PlayerState::NONE;
    }
}

} // namespace

void StartNewPokerRoundCMD::execute(const Notification& notification) {
    auto& poker = proxy<PokerGameProxy>();
    if (poker.proxyData().isUserDecideToLeaveTable)
        return sendNotification(LEAVE_TABLE_NOW);

    poker.startRound(notification.body.shared<PokerRoundDataVO>());

    sendNotification(UPDATE_POKER_CHIPS);
    sendNotification(TROPHY_ACTION_ROUND_INFO);
    sendNotification(TROPHY_ACTION_HAND_TYPE);
}

void UpdatePokerChipsCMD::execute(const Notification&) {
    const auto& poker = proxy<PokerGameProxy>();
    const auto& state = poker.proxyData();
    if (!state.pokerModel || !state.pokerModel->pokerSave().roundObj)
        return;

    auto players = refreshSeatedPlayers(state.pokerModel->pokerSave(), this);
    if (state.currentRound)
        for (const auto& player : state.currentRound->otherTablePlayers) {
            if (!player)
                Logger::log(Logger::COMMAND_LOG, this, "ERROR EMPTY PLAYERDATAVO");
            else if (std::ranges::count(players, player) == 0)
                players.push_back(player);
        }

    rankByChips(players, state.userGameData);
    if (const auto user = poker.getUserData(); user && poker.checkUserIsBusted())
        user->rank = static_cast<int>(players.size()) + 1;
}

std::string ReportViewFinishCMD::logMessage(const Notification& notification) const {
    return std::string(toText(notification.body.as<poker::ViewReport>()));
}

void ReportViewFinishCMD::execute(const Notification& notification) {
    const auto report = notification.body.as<poker::ViewReport>();
    auto& game = proxy<PokerGameProxy>();
    if (report == poker::ViewReport::NEXT_PLAYER && game.isLessonDeciding())
        sendNotification(PENDING_NEXT_PLAYER_DECISION);
    else
        game.getPokerModel().reportViewFinish(report);
}

void ProcessUserActionCMD::execute(const Notification& notification) {
    const auto& [action, chipAmount, seat, houseBet] = notification.body.as<ProcessUserActionParamVO>();
    proxy<PokerGameProxy>().getPokerModel().processPlayerAction(seat, action, chipAmount, houseBet);
}

void SetNextDealerStateCMD::execute(const Notification&) {
    proxy<PokerGameProxy>().getPokerModel().nextState();
}

void AddDealerCardCMD::execute(const Notification& notification) {
    for (const auto& card : notification.body.as<DealerActionDataVO>().cards)
        proxy<PokerGameProxy>().addDealerCardToRoundData(card);
    sendNotification(TROPHY_ACTION_HAND_TYPE);
}

void PokerGameRoundCompleteCMD::execute(const Notification& notification) {
    const auto result = notification.body.shared<PokerRoundCompleteDataVO>();
    sendNotification(TROPHY_ACTION_ROUND_RESULT, result);
    sendNotification(SET_SCORE_BY_CURRENT_HAND, result);
    if (proxy<PokerGameProxy>().isPlayerInList(result->winnerList))
        APIManager::instance().reportAction(APIActionList::PPA_EVENT, PPAEvent::WIN_A_HAND);
}

void FoldAndSkipCMD::execute(const Notification&) {
    proxy<PokerGameProxy>().skipRound();
}

void ShowAllAvailablePeekEyesCMD::execute(const Notification&) {
    mediator<PokerRoomScreenMed>().lockRoomHud();
    const auto& poker = proxy<PokerGameProxy>();
    for (int seat = 0; seat < GameConfig::TOURNAMENT_TABLE_SEAT_AMOUNT; ++seat) {
        const auto player = poker.getPlayerFromSeat(seat);
        if (player && player->type != PlayerType::USER && player->state == PlayerState::PLAYING &&
            !poker.areSeatCardsOpen(seat))
            sendNotification(OPEN_PEEK_EYE_ON_SEAT, seat);
    }
}

} // namespace boxcar
