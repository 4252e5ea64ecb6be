#pragma once

#include <array>
#include <string_view>

namespace boxcar {

/// Opponents take time to think only at NORMAL. The options do not accept FAST.
enum class PokerGameSpeed { NORMAL, FAST, SPEED2, SPEED3 };

constexpr auto enumTexts(PokerGameSpeed) {
    return std::to_array<std::string_view>({"normal", "fast", "speed2", "speed3"});
}

} // namespace boxcar
