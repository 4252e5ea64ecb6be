#pragma once

#include <string_view>

/// A screen goes by the name of its mediator. The body of `CHANGE_SCREEN` is such a name, as a text.
namespace boxcar::ScreenNames {

inline constexpr std::string_view SPLASH = "SplashScreenMed";
inline constexpr std::string_view MAIN_MENU = "MainMenuScreenMed";
inline constexpr std::string_view POKER_ROOM = "PokerRoomScreenMed";
inline constexpr std::string_view UPSELL = "UpsellScreenMed";

/// Appended to a requested name, it rebuilds the screen even if that is the one shown.
inline constexpr std::string_view FORCE_SUFFIX = "_FORCE";

} // namespace boxcar::ScreenNames
