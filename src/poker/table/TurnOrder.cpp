/*
 * Decides what happens when the turn reaches a seat and in which order seats come. The walk covers
 * every dealt seat, folded ones too, and `checkIfPlayerShouldBeAsked` sorts out those to pass
 * over. The functions only read the round and the save.
 */
#include "poker/table/TurnOrder.hpp"

namespace boxcar::poker {

AskResult checkIfPlayerShouldBeAsked(const RoundObj& round, int seat) {
    if (!round.isDealtIn(seat))
        return AskResult::NOT_DEALT_IN;
    if (!round.isPlaying(seat))
        return AskResult::SKIP;
    if (round.playersPlayingAmount == 1)
        return AskResult::WINNER;

    const auto ableToBet = std::ranges::count_if(
        round.playersPlaying, [](const auto& hand) { return hand && hand->playing && !hand->allIn; });
    // Tested before the seat's own all-in, so that an all-in seat also reports the end of the
    // betting and is not just skipped.
    if (ableToBet == 0)
        return AskResult::ALL_IN_END;
    if (round.isAllIn(seat))
        return AskResult::SKIP;

    const auto& action = round.turnObj.actions_array[seat];
    // Comes before the test for a single able player, who still has to answer a higher bet from
    // somebody all-in.
    if (action.bet < round.turnObj.highestBet)
        return AskResult::ASK;
    if (ableToBet == 1)
        return AskResult::ALL_IN_END;
    // The big blind's option: a seat that matches the highest bet without having acted, as the big blind does
    // before the flop when everybody has called, still gets its turn, to check or to raise.
    return action.asked ? AskResult::NEXT_STATE : AskResult::ASK;
}

int getNextPlayerIndex(const RoundObj& round, int start) {
    const auto seats = seatsAfter(round, start);
    return seats.empty() ? NO_SEAT : seats.front();
}

std::vector<int> seatsAfter(const RoundObj& round, int start) {
    auto seats = round.dealtSeats();
    std::erase(seats, start);
    // `start` need not be a dealt seat. Ascending seats 0, 2, 5, 6 after 2 become 5, 6, 0; after 6
    // the order is 0, 2, 5.
    std::ranges::rotate(seats, std::ranges::upper_bound(seats, start));
    return seats;
}

int getAmountPlayersAhead(const RoundObj& round, int seat) {
    return static_cast<int>(std::ranges::count_if(seatsAfter(round, seat), [&](int other) {
        return checkIfPlayerShouldBeAsked(round, other) == AskResult::ASK;
    }));
}

// Compares whole stakes, with possessions counted as well as chips. With 100 staked and 400 to
// add, an opponent who has staked 200 and owns 300 more is just covered, at 500 each.
bool CheckIfRaiseCanBeAllin(const PokerSave& save, int seat, Chips betToAdd) {
    const auto& round = save.round();
    return std::ranges::all_of(round.playingSeats(), [&](int other) {
        const auto& player = *save.players[other];
        const Chips worth = round.stakeOf(other) + player.chipAmount + player.possessionValue();
        return other == seat || worth <= round.stakeOf(seat) + betToAdd;
    });
}

} // namespace boxcar::poker
