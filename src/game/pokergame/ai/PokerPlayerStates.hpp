#pragma once

#include "base/EnumText.hpp"

#include <array>
#include <map>

namespace boxcar {

/// The mood shown above a seat when a hand ends. The view bridge never gives `NERVOUS`.
enum class PokerPlayerStates {
    STEAMY,
    TILT,
    NEED_CHIPS,
    BIG_STACK_BULLY,
    LUCKY,
    ON_FIRE,
    DID_BIG_IRRITATION_INCREASE,
    BUSTED,
    NERVOUS
};

constexpr auto enumTexts(PokerPlayerStates) {
    return std::to_array<std::string_view>({"steamy", "tilt", "needChips", "bigStackBully", "lucky", "onFire",
                                            "didBigIrritationIncrease", "busted", "nervous"});
}

/// By seat; a seat without a mood has no entry.
using SeatStates = std::map<int, PokerPlayerStates>;

} // namespace boxcar
