#pragma once

#include "records/Chips.hpp"

#include <map>
#include <vector>

namespace boxcar {

/// A stored hand as the views rebuild it: the body of `INIT_POKER_TABLE_FROM_SAVE`.
struct PokerTableStateDataVO {
    std::vector<int> playingSeats;
    /// Those of them that have matched the street's highest bet.
    std::vector<int> calledSeats;
    std::vector<int> foldedSeats;
    /// In the order in which they went all-in.
    std::vector<int> allInSeats;
    /// The chips that each seat has staked in the whole hand.
    std::map<int, Chips> seatBets;
    Chips pot = 0;
    /// The hand has been paid out.
    bool isRoundFinished = false;
};

} // namespace boxcar
