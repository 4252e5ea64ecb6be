#pragma once

#include "base/AppScope.hpp"

#include <string>
#include <string_view>

namespace boxcar {

/// The fixed settings of the game, and the two switches of its developers.
struct GameConfig {
    static constexpr int CASH_TABLE_SEAT_AMOUNT = 5;
    static constexpr int CASH_GAME_USER_SEAT_NUMBER = 2;
    static constexpr int TOURNAMENT_TABLE_SEAT_AMOUNT = 8;
    static constexpr int POKER_PLAYER_PER_CITY = 40;
    static constexpr int MALE_HAT_AMOUNT = 32;
    static constexpr int FEMALE_HAT_AMOUNT = 28;
    static constexpr std::string_view DATABASE_NAME = "davavivu2diva.vu";
    static constexpr std::string_view DEFAULT_LANGUAGE = "english";
    /// The seconds that an overlay menu takes to slide.
    static constexpr double ANIMATION_DURATION = 0.3;

    /// The store pages of the two sibling games; empty unless the deployment sets them.
    static std::string KOT2_STORE_GP();
    static std::string KOT3_STORE_GP();

    static GameConfig& instance() { return appScoped<GameConfig>(); }

    /// Puts red rectangles behind some containers, to show their layout.
    bool SHOW_LAYOUTS = false;
    bool CHEAT_MODE = false;
};

} // namespace boxcar
