/*
 * Passes the engine's calls on to the room as notifications, turning its larger results into plain
 * records first. A new hand goes out as `ROUND_STARTED` unless the user is busted, which ends the
 * game instead, and each decision of an occupied seat goes out as `PLAYER_MADE_DECISION`. The
 * result of a hand runs through `moodsAfter` and `toRoundComplete` before `ROUND_COMPLETED`. The
 * mood map outlives the hand: `showWinner` reads the old one to make the new one, then keeps that
 * for the next hand.
 */
#include "game/pokergame/ai/AIViewProxy.hpp"

#include "game/NotificationList.hpp"
#include "game/pokergame/PokerGameProxy.hpp"
#include "game/pokergame/ai/DecisionDataVO.hpp"
#include "game/pokergame/ai/PokerTableStateDataVO.hpp"
#include "game/util/PokerJuggler.hpp"
#include "log/Logger.hpp"
#include "poker/PokerModel.hpp"

namespace boxcar {
namespace {

using namespace NotificationList;

constexpr double SAVE_DELAY_MS = 200;

/// Of several moods, a seat shows the one given last.
SeatStates moodsAfter(const poker::HandResult& result, const SeatStates& previous) {
    using enum PokerPlayerStates;
    // Starts empty, so a mood from the previous hand lapses unless this result gives it again.
    SeatStates moods;
    const auto give = [&moods](PokerPlayerStates mood, const std::vector<int>& seats) {
        for (const int seat : seats)
            moods[seat] = mood;
    };

    // A big stack is not announced twice running.
    auto bullies = result.stackCollection.high;
    // Compares with the mood that was finally shown. A seat with a big stack in three hands
    // running, and no other mood, is announced in the first, passed over in the second and
    // announced again in the third, because the second left it without an entry.
    std::erase_if(bullies, [&](int seat) { return previous.contains(seat) && previous.at(seat) == BIG_STACK_BULLY; });

    const auto& emotions = result.emotionCollection;
    // The order of these calls is the ranking, weakest first, since each one overwrites the last.
    // A seat that is both steamy and lucky ends up as `LUCKY`.
    give(STEAMY, emotions.steamy);
    give(TILT, emotions.tilt);
    give(NEED_CHIPS, result.stackCollection.low);
    give(BIG_STACK_BULLY, bullies);
    give(LUCKY, emotions.lucky);
    give(ON_FIRE, emotions.onFire);
    give(DID_BIG_IRRITATION_INCREASE, emotions.didBigIrritationIncrease);
    // Comes last so that leaving the table outranks every other mood.
    for (const auto& leaver : result.leavers)
        moods[leaver.position] = BUSTED;
    return moods;
}

PokerGameWinnerDataVO toWinner(const poker::Payee& payee) {
    PokerGameWinnerDataVO winner{.chipGainedPlayerList = payee.addChips,
                                 .bettedChipAmount = payee.betted,
                                 .seatId = payee.id,
                                 .winnerSpot = payee.winnerSpot};
    // A payee without a found hand keeps an empty card list.
    if (payee.foundHandCards) {
        const auto cards = payee.foundHandCards->withoutKickers();
        winner.foundHandCards.assign(cards.begin(), cards.end());
    }
    return winner;
}

PokerRoundCompleteDataVO toRoundComplete(const poker::HandResult& result, const SeatStates& moods) {
    PokerRoundCompleteDataVO complete{.newbeeList = result.newcomers,
                                      .sidePot = result.sidePot,
                                      .seatStates = moods,
                                      .userIsMainWinner = result.userIsMainWinner,
                                      .emotionCollection = result.emotionCollection,
                                      .seatIndexesThatTheUserWonFrom = result.seatIndexesThatTheUserWonFrom,
                                      .mainWinners = result.mainWinners};
    // Keeps the engine's order, which is the order of revealing; entries with another mode are
    // dropped.
    for (const auto& entry : result.showCards)
        if (entry.mode == ShowMode::SHOW)
            complete.showCardList.push_back(entry.id);
    // `winnerList` copies the entry just appended, so the append has to come first. With main
    // winners {2} and payees 2 and 5, both seats land in `chipGainedPlayerList` but only seat 2 in
    // `winnerList`.
    for (const auto& payee : result.payees) {
        complete.chipGainedPlayerList.push_back(toWinner(payee));
        if (std::ranges::count(result.mainWinners, payee.id) > 0)
            complete.winnerList.push_back(complete.chipGainedPlayerList.back());
    }
    // Both lists grow in the same step, so one index means the same leaver in each.
    for (const auto& leaver : result.leavers) {
        complete.leaverList.push_back(leaver.position);
        complete.leaverIdList.push_back(leaver.id);
    }
    return complete;
}

PokerTableStateDataVO toTableState(const poker::RoundObj& round) {
    PokerTableStateDataVO state{
        .allInSeats = round.playersAllIn_array, .pot = round.totalTableBet, .isRoundFinished = round.finished};
    const auto& street = round.turnObj;
    for (const int seat : round.dealtSeats()) {
        // Recorded before the fold test, because the chips of a folded seat still count as staked
        // in this hand.
        state.seatBets[seat] = round.playersPlaying[seat]->bettedChips;
        if (!round.isPlaying(seat)) {
            state.foldedSeats.push_back(seat);
            continue;
        }
        // A called seat is listed as playing too. With a highest bet of 40, a seat that has bet 40
        // appears in both lists, and one that is all-in for 20 only as playing.
        state.playingSeats.push_back(seat);
        // On a street without a bet there is nothing to have called.
        if (street.highestBet > 0 && street.actions_array.at(seat).bet == street.highestBet)
            state.calledSeats.push_back(seat);
    }
    return state;
}

} // namespace

void AIViewProxy::activate() {
    Logger::log(Logger::CHECKPOINT_LOG, this, "PokerView activated");
}

void AIViewProxy::startPokerGameFromSave(const poker::PokerSave& pokerSave) {
    sendNotification(INIT_POKER_TABLE_FROM_SAVE, toTableState(pokerSave.round()));
}

void AIViewProxy::showNewRound(const poker::NewRound& round) {
    Logger::log(Logger::CHECKPOINT_LOG, this, "roundNumber: " + std::to_string(round.roundNumber));
    const auto& game = proxy<PokerGameProxy>();
    // Tested before anything is sent, so a busted user gets the end of the game and no
    // `ROUND_STARTED`.
    if (game.checkUserIsBusted())
        return finishPokerGame();

    PokerRoundDataVO hand{.playerId = round.playerId,
                          .smallBlindSeat = round.smallBlind,
                          .bigBlindSeat = round.bigBlind,
                          .smallBlindBet = round.smallBlindBet,
                          .bigBlindBet = round.bigBlindBet,
                          .roundNumber = round.roundNumber,
                          .filledSeats = round.filledSeats,
                          .relevantBet = round.relevantBet,
                          .playerDealing = game.getPokerModel().dealerSeat()};
    // The engine's report of the round is not the source of the hole cards; they are looked up
    // seat by seat through the game proxy, for the filled seats only.
    for (const int seat : round.filledSeats)
        hand.playerCardList[seat] = game.getPlayerCardsBySeatId(seat);
    // `hand` is moved into the notification and must not be read after this.
    sendNotification(ROUND_STARTED, std::move(hand));
    sendNotification(UPDATE_POKER_CHIPS);
}

void AIViewProxy::showActivePlayer(int seat) {
    sendNotification(SHOW_ACTIVE_PLAYER, seat);
}

void AIViewProxy::hideActivePlayer() {
    sendNotification(HIDE_ACTIVE_PLAYER);
}

void AIViewProxy::askUsersAction(const UserActionDataVO& offer) {
    sendNotification(ASKED_USER_ACTION, offer);
    // The save is left to the juggler, 200 ms after the offer has gone out, so it does not run
    // inside the engine's call.
    PokerJuggler::instance().delayedCallInMS(
        this, [this] { doDelayedSaveAfterAskUserAction(); }, SAVE_DELAY_MS);
}

void AIViewProxy::doDelayedSaveAfterAskUserAction() {
    sendNotification(SAVE_GAME, {}, "AIViewProxy doDelayedSaveAfterAskUserAction");
}

void AIViewProxy::showPlayersDecisionRequest(int seat, DecisionType action, Chips chipAmount,
                                             const HouseBetDataVO& houseObj, DecisionType tableWord) {
    // A seat without a player sends neither the decision nor the chip update.
    const auto player = proxy<PokerGameProxy>().getPlayerFromSeat(seat);
    if (!player)
        return;
    Logger::log(Logger::CHECKPOINT_LOG, this,
                " showPlayersDecisionRequest decision: " + std::string(toText(action)) +
                    " Chip: " + std::to_string(chipAmount) + " Player: " + std::to_string(player->id) + "-" +
                    std::string(toText(player->type)) + " Seat: " + std::to_string(seat));

    // A call of 0 chips goes out as `CHECK`, while a call of 50 stays `CALL`. Only `action` is
    // changed; `tableWord` passes through as the engine gave it.
    const bool isCheck = action == DecisionType::CALL && chipAmount == 0;
    sendNotification(PLAYER_MADE_DECISION, DecisionDataVO{.playerIndex = seat,
                                                          .action = isCheck ? DecisionType::CHECK : action,
                                                          .chipAmount = chipAmount,
                                                          .houseObj = houseObj,
                                                          .fromAI = true,
                                                          .tableWord = tableWord});
    sendNotification(UPDATE_POKER_CHIPS);
}

void AIViewProxy::checkForBigLaydown() {
    sendNotification(TROPHY_ACTION_CHECK_FOR_BIG_LAYDOWN);
}

void AIViewProxy::askShowHideCards() {
    sendNotification(ASK_SHOW_HIDE_CARDS);
}

void AIViewProxy::showWinner(const poker::HandResult& result) {
    Logger::log(Logger::CHECKPOINT_LOG, this, "Round Completed !!");
    // The old map is read before it is replaced, and the message carries the new one, so the next
    // hand is compared with exactly what was shown here.
    _seatStates = moodsAfter(result, _seatStates);
    sendNotification(ROUND_COMPLETED, toRoundComplete(result, _seatStates));
}

void AIViewProxy::addNextOpponent(const Ptr<PlayerDataVO>& player) {
    sendNotification(ADD_NEXT_OPPONENT, player);
}

void AIViewProxy::finishPokerGame() {
    // The chip counts are refreshed before the room is told that the game is over.
    sendNotification(UPDATE_POKER_CHIPS);
    sendNotification(FINISH_POKER_GAME);
}

} // namespace boxcar
