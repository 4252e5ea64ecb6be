#pragma once

#include <array>
#include <string_view>

namespace boxcar {

/// What a seat does on its turn. The engine applies BET and ALL_IN as RAISE; the blinds are only ever shown.
enum class DecisionType { FOLD, CHECK, CALL, RAISE, BET, ALL_IN, SMALL_BLIND, BIG_BLIND };

constexpr auto enumTexts(DecisionType) {
    return std::to_array<std::string_view>(
        {"fold", "check", "call", "raise", "bet", "allin", "smallBlind", "bigBlind"});
}

} // namespace boxcar
