#pragma once

#include <array>
#include <string_view>

namespace boxcar {

/// How far a hand has come. WINNER is the showdown; a hand that everybody folds stays at its street.
enum class Street { PREFLOP, FLOP, TURN, RIVER, WINNER };

constexpr auto enumTexts(Street) {
    return std::to_array<std::string_view>({"preflop", "flop", "turn", "river", "winner"});
}

/// The street that the dealer has just dealt: FLOP, TURN or RIVER.
using DealerState = Street;

} // namespace boxcar
