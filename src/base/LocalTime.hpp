#pragma once

#include <cmath>
#include <ctime>

namespace boxcar {

/// What the local calendar and wall clock show at a time in milliseconds since the epoch.
inline std::tm toLocalDate(double time) {
    const auto seconds = static_cast<std::time_t>(std::floor(time / 1000));
    std::tm date{};
    localtime_r(&seconds, &date);
    return date;
}

/// The way back, in whole seconds. A field may be out of range, and the date may lie across a change to or from summer
/// time.
inline double fromLocalDate(std::tm date) {
    date.tm_isdst = -1;
    return static_cast<double>(std::mktime(&date)) * 1000;
}

} // namespace boxcar
