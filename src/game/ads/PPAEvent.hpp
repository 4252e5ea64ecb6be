#pragma once

#include <cstdint>

/// The paid-per-action events, each a bit of `PPAEventDataVO::state`. The parameter of the service action `PPA_EVENT`.
namespace boxcar::PPAEvent {

inline constexpr std::uint32_t WIN_A_HAND = 1;
inline constexpr std::uint32_t WIN_A_TOURNAMENT = 2;
inline constexpr std::uint32_t BUY_A_PROPERTY = 4;
inline constexpr std::uint32_t PLAY_AGAIN_ON_DAY_2 = 8;
inline constexpr std::uint32_t PLAY_AGAIN_ON_DAY_3 = 16;
inline constexpr std::uint32_t PLAY_AGAIN_ON_DAY_4 = 32;

} // namespace boxcar::PPAEvent
