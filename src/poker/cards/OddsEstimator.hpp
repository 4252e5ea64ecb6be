#pragma once

#include "poker/cards/CardSet.hpp"
#include "records/Street.hpp"

#include <vector>

namespace boxcar::poker {

/// A ranking sums the worth of every hand that may come, weighted by its chance.
struct ChanceEstimate {
    double ownRanking = 0;
    /// The ranking of two hidden cards on the same board.
    double otherRanking = 0;
    /// The part of `otherRanking` that reaches the seat's present hand.
    double otherHigh = 0;

    void fields(auto& field) {
        field("ownRanking", ownRanking);
        field("otherRanking", otherRanking);
        field("otherHigh", otherHigh);
    }
};

/// How strong the hole cards are and may become against two hidden cards. Before the flop and on the flop the first
/// entry looks a short way ahead and the second as far as the river; later streets have one entry.
std::vector<ChanceEstimate> estimateChances(CardSet holeCards, CardSet board, Street street, int filledSeats);

} // namespace boxcar::poker
