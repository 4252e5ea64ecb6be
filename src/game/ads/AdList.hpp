/*
 * Gives each placement a constant id that AdProxy::getAdById compares by its text. The constants
 * view string literals, which last as long as the program, so AdDataVO can keep a view without
 * owning a copy.
 */
#pragma once

#include <string_view>

/// The ids of the ad placements.
namespace boxcar::AdList {

inline constexpr std::string_view MAIN_MENU_TOP = "AD_MAIN_MENU_TOP";
inline constexpr std::string_view POKER_ROOM_BOTTOM = "AD_POKER_ROOM_BOTTOM";
inline constexpr std::string_view INTERSTITIAL_MAIN_VIEW = "INTERSTITIAL_MAIN_VIEW";
inline constexpr std::string_view BANNNER_DURING_POKER = "BANNER_DURING_POKER";
inline constexpr std::string_view CHARTBOOST_INTERSTITIAL_MAIN_VIEW = "CHARTBOOST_INTERSTITIAL_MAIN_VIEW";
inline constexpr std::string_view FLURRY_OFFERWALL = "FLURRYOFFERWALL";
inline constexpr std::string_view ADCOLONY_OFFERWALL = "ADCOLONYOFFERWALL";
inline constexpr std::string_view OFFERWALL = "OFFERWALL";

} // namespace boxcar::AdList
