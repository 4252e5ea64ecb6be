#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace boxcar {

inline constexpr double PI = 3.14159265358979323846;

constexpr double toRadians(double degrees) {
    return degrees * PI / 180;
}

/// Drops the fraction. NaN and the infinities give 0, and anything else out of range the nearest `int`.
inline int toInt(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isfinite(value) ? static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max())) : 0;
}

/// The nearest whole number, halves upward: 2.5 gives 3 and -2.5 gives -2.
inline double roundHalfUp(double value) {
    return std::floor(value + 0.5);
}

/// The shortest text that reads back as the number: "3", "0.25".
std::string numberToText(double value);

} // namespace boxcar
