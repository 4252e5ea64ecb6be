#pragma once

#include "records/Chips.hpp"

#include <array>
#include <span>

namespace boxcar::poker {

/// The blind ladder and the tournament payouts.
struct PokerModelConf {
    static constexpr std::array<Chips, 28> SMALL_BLINDS = {
        1,   2,   4,   6,   8,    10,   15,   25,   50,   75,    100,   150,   250,   350,
        450, 500, 600, 800, 1000, 2000, 4000, 6000, 8000, 10000, 15000, 20000, 25000, 30000};

    static constexpr bool hasLevel(int level) { return level >= 0 && level < static_cast<int>(SMALL_BLINDS.size()); }
    static constexpr Chips smallBlind(int level) { return SMALL_BLINDS.at(level); }
    static constexpr Chips bigBlind(int level) { return 2 * smallBlind(level); }

    /// The percentages of the prize pool from first place down; empty for a field that has no payout table.
    static std::span<const int> winAmountPerc(int participants);
};

} // namespace boxcar::poker
