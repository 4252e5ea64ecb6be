#pragma once

#include <string_view>

/// The tags of the controls that a lesson can switch on and off. A tag is also the name of its control, and of the
/// mediator that gates it.
namespace boxcar::ControlledTriggerList {

inline constexpr std::string_view CALL = "callControl";
inline constexpr std::string_view RAISE = "raiseControl";
inline constexpr std::string_view FOLD = "foldControl";
inline constexpr std::string_view FOLD_SKIP = "foldSkipControl";
inline constexpr std::string_view BET_SCROLLER = "betScrollerControl";
inline constexpr std::string_view HAND_INFO = "handInfoControl";
inline constexpr std::string_view OVERVIEW = "overviewControl";
inline constexpr std::string_view LAST_HAND = "lastHandControl";
inline constexpr std::string_view MENU = "menuControl";
inline constexpr std::string_view HOUSE_SELECTOR = "houseSelectorControl";
inline constexpr std::string_view CONSUME_DIAMOND = "consumeDiamondControl";

} // namespace boxcar::ControlledTriggerList
