#pragma once

#include <array>
#include <vector>

namespace boxcar::poker {

/// A fixed deal, as card ids. A card that is missing or already dealt is replaced by one that the deal does not name.
struct FixedCards {
    /// By seat.
    std::vector<std::array<int, 2>> seats;
    /// The flop, the turn and the river.
    std::vector<int> table;
};

} // namespace boxcar::poker
