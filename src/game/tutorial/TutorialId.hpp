#pragma once

#include <array>
#include <string_view>

/// The chapters, in the order in which they are played. An id travels as a text.
namespace boxcar::TutorialId {

inline constexpr std::string_view BASICS = "basics";
inline constexpr std::string_view CARD_COMBINATIONS = "cardcombination";
inline constexpr std::string_view TACTICS = "tactics";
inline constexpr std::string_view BLUFF = "bluff";
inline constexpr std::string_view REAL_DEAL = "realdeal";

inline constexpr std::array ALL{BASICS, CARD_COMBINATIONS, TACTICS, BLUFF, REAL_DEAL};

} // namespace boxcar::TutorialId
