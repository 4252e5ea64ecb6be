/*
 * Ranks hands at a showdown and prepares what is shown of them. Seats are grouped by equal hand,
 * best group first, and `describeHand` turns those groups into places with cards and player
 * details. A win without a showdown takes the same path with a single group of one seat. None of
 * these functions changes the round or the save.
 */
#include "poker/table/Showdown.hpp"

#include "poker/table/TurnOrder.hpp"

namespace boxcar::poker {

namespace {

constexpr int SPLIT_POT_DIFF_NUMBER = 8;

// Hands that begin 5, 9, 4 and 5, 9, 3 give 2. Equal hands give HAND_SIZE, since the bound is
// tested before the elements are read.
int getDiffIndexFromTwoHands(FoundHand one, FoundHand other) {
    int position = 0;
    while (position < HAND_SIZE && one[position] == other[position])
        ++position;
    return position;
}

} // namespace

BestHand bestHandOf(const RoundObj& round, int seat, std::span<const CardDataVO> board) {
    return findBestHand(CardSet(round.playerCard[seat]) | CardSet(board));
}

Winners getWinnersArray(const RoundObj& round, const std::vector<int>& seats, std::span<const CardDataVO> board) {
    // The descending order puts the best hand first, and equal hands fall under one key, which
    // makes their seats a tied group.
    std::map<FoundHand, std::vector<int>, std::greater<>> seatsByHand;
    for (const int seat : seats)
        seatsByHand[bestHandOf(round, seat, board).foundHand].push_back(seat);

    Winners winners;
    for (const auto& [hand, group] : seatsByHand)
        winners.groups.push_back(group);
    if (winners.groups.empty())
        return winners;

    // Only the best group gets its cards recorded. A tie is marked with the split number; a sole
    // winner gets the first position where the hand beats the runner-up's. With no second group
    // `diffNumber` stays as `findBestHand` left it.
    for (const int seat : winners.groups.front()) {
        auto [hand, cards] = bestHandOf(round, seat, board);
        if (winners.groups.front().size() > 1)
            cards.diffNumber = SPLIT_POT_DIFF_NUMBER;
        else if (winners.groups.size() > 1)
            cards.diffNumber = getDiffIndexFromTwoHands(hand, std::next(seatsByHand.begin())->first);
        winners.foundHandCards[seat] = cards;
    }
    return winners;
}

Winners getWinnersFromCards(const RoundObj& round) {
    return getWinnersArray(round, round.playingSeats(), round.tableCards);
}

LastPlayedHand describeHand(const PokerSave& save, const Winners& winners) {
    const auto& round = save.round();
    LastPlayedHand hand{round.tableCards};
    int place = 0;
    for (const auto& group : winners.groups) {
        // Tied seats share a place and the next group takes the following number: groups {2, 5}
        // and {1} give places 1, 1 and 2.
        ++place;
        for (const int seat : group) {
            const auto& player = *save.players[seat]->playerData;
            hand.results.push_back({.place = place,
                                    .holeCards = round.playerCard[seat],
                                    .bestHand = bestHandOf(round, seat, round.tableCards),
                                    .hatid = player.hatId,
                                    .gender = player.gender,
                                    .user = save.isUser(seat),
                                    .playerId = seat});
        }
    }
    return hand;
}

LastPlayedHand getWinnersFromLastplayer(const PokerSave& save, int seat, bool show) {
    auto hand = describeHand(save, {.groups = {{seat}}});
    hand.results.front().hideCards = !show;
    return hand;
}

ShowList getShowCard_array(const RoundObj& round) {
    ShowList shown;
    // The three passes below overlap, so a seat is added only once and keeps its earliest
    // position. Folded seats are left out here as well.
    const auto show = [&](int seat) {
        if (round.isPlaying(seat) && std::ranges::count(shown, seat, &ShowCardEntry::id) == 0)
            shown.push_back({seat});
    };
    show(round.turnObj.highestBetOwner);
    for (const int seat : seatsAfter(round, round.turnObj.highestBetOwner))
        if (round.stakeOf(seat) >= round.turnObj.highestBet)
            show(seat);
    // Walked backwards, so the seat added last to the all-in list comes first.
    std::for_each(round.playersAllIn_array.rbegin(), round.playersAllIn_array.rend(), show);
    return shown;
}

} // namespace boxcar::poker
