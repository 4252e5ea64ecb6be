#pragma once

#include "base/EnumText.hpp"

#include <array>

namespace boxcar {

/// The moves of a figure. Their texts end the names of the arm sequences; the art has the first nine.
enum class PlayerAnimationTypes {
    INIT_STATE,
    DEAL,
    COLLECT,
    CALL,
    RAISE,
    CHECK,
    FOLD,
    BET,
    TAP,
    BLIND,
    CARD_LOOK,
    SHOW_CARD,
    CHEAT,
    COIN_TRICK,
    SH_DOWN,
    LOSE,
    WIN,
};

constexpr auto enumTexts(PlayerAnimationTypes) {
    return std::to_array<std::string_view>({"initstate", "deal", "collect", "call", "raise", "check", "fold", "bet",
                                            "tap", "blind", "cardlook", "showcard", "cheat", "cointrick", "shdown",
                                            "lose", "win"});
}

} // namespace boxcar
