#pragma once

#include <string_view>

/// The names by which the game asks for effects and music.
namespace boxcar::SoundNames {

inline constexpr std::string_view CHECK_KNOCK = "checkKnock";
inline constexpr std::string_view FOLD = "fold";
inline constexpr std::string_view DEAL = "deal";
inline constexpr std::string_view CHIPS = "chips";
inline constexpr std::string_view CLICK = "click";
inline constexpr std::string_view MENU_BACKGROUND = "menu";
inline constexpr std::string_view POKER_BACKGROUND = "poker";
inline constexpr std::string_view SELL = "sell";
inline constexpr std::string_view SPARKLES = "sparkles";
inline constexpr std::string_view ROOSTER = "rooster";
inline constexpr std::string_view TRAVEL_BACKGROUND = "travel";
inline constexpr std::string_view TROPHY = "trophy";
inline constexpr std::string_view PLAYER_LOSE = "lose";
/// An effect, and also a winner's voice.
inline constexpr std::string_view PLAYER_WIN = "win";
/// An effect, in spite of its name.
inline constexpr std::string_view SPLASH_BACKGROUND = "splash";

} // namespace boxcar::SoundNames
