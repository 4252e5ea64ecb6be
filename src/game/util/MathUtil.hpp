#pragma once

#include <string>
#include <string_view>

namespace boxcar::MathUtil {

/// Pads the text on the left with zeros: "7" to three digits is "007".
inline std::string convertToDigit(std::string_view value = {}, std::size_t digitCount = 2) {
    return std::string(digitCount > value.size() ? digitCount - value.size() : 0, '0').append(value);
}

} // namespace boxcar::MathUtil
