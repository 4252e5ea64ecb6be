#pragma once

#include "poker/HandResult.hpp"

namespace boxcar::poker {

/// The best hand of a seat that was dealt in, on the given board.
BestHand bestHandOf(const RoundObj& round, int seat, std::span<const CardDataVO> board);

/// Ranks the seats, given in ascending order, on the given board.
Winners getWinnersArray(const RoundObj& round, const std::vector<int>& seats, std::span<const CardDataVO> board);

/// Ranks the seats that are still in, on the board dealt so far.
Winners getWinnersFromCards(const RoundObj& round);

/// The ranked seats with their cards, before anything is paid.
LastPlayedHand describeHand(const PokerSave& save, const Winners& winners);

/// The same for a seat that has won uncontested.
LastPlayedHand getWinnersFromLastplayer(const PokerSave& save, int seat, bool show);

/// Who turns the cards up at a showdown: the last to bet, then those who matched clockwise, then the short all-ins.
ShowList getShowCard_array(const RoundObj& round);

} // namespace boxcar::poker
