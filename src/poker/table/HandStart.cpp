/*
 * Starts a hand by putting a fresh round in the save and filling it in an order where later steps
 * read what earlier ones wrote. The dealt seats come first, because the button and the blinds are
 * found by walking them. The level then fixes the blind amounts, and the turn is opened before the
 * blinds are entered in it. `save.playerDealing` and `save.roundsStarted` carry the button and the
 * hand count from one hand to the next.
 */
#include "poker/table/HandStart.hpp"

#include "base/Numbers.hpp"
#include "poker/conf/PokerModelConf.hpp"
#include "poker/table/Betting.hpp"
#include "poker/table/TurnOrder.hpp"

namespace boxcar::poker {

namespace {

/// 0 for the games that keep their level.
int handsPerLevel(PokerGameTypes type) {
    switch (type) {
    case PokerGameTypes::BIG_ASSET_GAME:
    case PokerGameTypes::TOURNAMENT:
    case PokerGameTypes::WILD_CARD_TOURNAMENT:
    case PokerGameTypes::MAYOR_GAME: return 4;
    case PokerGameTypes::TRANSPORT_GAME: return 6;
    default: return 0;
    }
}

void setBlindLevel(PokerSave& save) {
    auto& round = save.round();
    const int period = handsPerLevel(save.type);
    // `startHand` has already counted this hand, so a period of 4 raises the level on hands 4, 8
    // and 12. The test of the period comes first because a modulo by 0 is undefined.
    round.newBlinds = period > 0 && save.roundsStarted % period == 0 && PokerModelConf::hasLevel(save.blind + 1);
    if (round.newBlinds)
        ++save.blind;
    round.smallBlindBet = PokerModelConf::smallBlind(save.blind);
    round.bigBlindBet = PokerModelConf::bigBlind(save.blind);
}

void setNextPlayerDealing(PokerSave& save) {
    save.round().playerDealing = save.playerDealing = getNextPlayerIndex(save.round(), save.playerDealing);
}

// With two players the button posts the small blind and also opens: seats 1 and 4 with the button
// on 1 give 1, 4 and 1. Seats 0, 1 and 2 with the button on 0 give 1, 2 and 0.
void chooseBlindSeats(RoundObj& round) {
    const bool isHeadsUp = round.playersPlayingAmount == 2;
    round.smallBlind = isHeadsUp ? round.playerDealing : getNextPlayerIndex(round, round.playerDealing);
    round.bigBlind = getNextPlayerIndex(round, round.smallBlind);
    round.startingPlayer = getNextPlayerIndex(round, round.bigBlind);
}

double averageStack(const PokerSave& save, const std::vector<int>& seats) {
    double total = 0;
    for (const int seat : seats)
        total += save.players[seat]->chipAmount;
    return total / static_cast<double>(seats.size());
}

void postBlind(PokerSave& save, int seat, Chips amount) {
    putIntoPot(save, seat, {.addChips = amount});
    save.round().turnObj.actions_array[seat].chipsAmountAsked = amount;
}

} // namespace

std::vector<int> seatsWithChips(const PokerSave& save) {
    auto seats = save.filledSeats;
    std::erase_if(seats, [&](int seat) { return save.players[seat]->chipAmount <= 0; });
    return seats;
}

NewRound startHand(PokerSave& save) {
    const auto seats = seatsWithChips(save);
    auto& round = save.roundObj.emplace();
    round.playersPlaying.resize(save.players.size());
    for (const int seat : seats)
        round.playersPlaying[seat].emplace();
    round.playersPlayingAmount = static_cast<int>(seats.size());
    for (auto& behavior : save.playerBehavior)
        behavior.altIrritation = 0;
    ++save.roundsStarted;
    setBlindLevel(save);
    setNextPlayerDealing(save);
    chooseBlindSeats(round);

    const Chips small = std::min(round.smallBlindBet, save.players[round.smallBlind]->chipAmount);
    const Chips big = std::min(round.bigBlindBet, save.players[round.bigBlind]->chipAmount);
    // The stacks are averaged before the blinds leave them. A big blind of 20 and an average of
    // 1000 give (20 + 100) / 2 = 60.
    round.relevantBet = toInt(std::floor((big + averageStack(save, seats) / 10) / 2));
    // A big blind who is short of chips may post less than the small blind. The larger post is
    // then the bet to match, and a tie belongs to the big blind.
    initTurn(round, round.startingPlayer, std::max(small, big), small > big ? round.smallBlind : round.bigBlind);
    postBlind(save, round.bigBlind, big);
    postBlind(save, round.smallBlind, small);

    return {round.startingPlayer, round.smallBlind, round.bigBlind, small, big, save.roundsStarted, seats,
            round.relevantBet};
}

} // namespace boxcar::poker
