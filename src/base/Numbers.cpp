/*
 * Picks fixed or general notation by the size of the number.
 */
#include "base/Numbers.hpp"

#include <array>
#include <charconv>

namespace boxcar {

std::string numberToText(double value) {
    // Zero fails the lower bound, yet the general form still gives "0".
    const bool isReadableInFull = std::abs(value) < 1e21 && std::abs(value) >= 1e-6;
    std::array<char, 48> text{};
    const auto format = isReadableInFull ? std::chars_format::fixed : std::chars_format::general;
    return {text.data(), std::to_chars(text.data(), text.data() + text.size(), value, format).ptr};
}

} // namespace boxcar
