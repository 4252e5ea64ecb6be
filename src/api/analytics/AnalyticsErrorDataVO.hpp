#pragma once

#include <array>
#include <string>
#include <string_view>

namespace boxcar {

enum class AnalyticsErrorSeverity { CRITICAL, ERROR, WARNING, INFO, DEBUG };

constexpr auto enumTexts(AnalyticsErrorSeverity) {
    return std::to_array<std::string_view>({"critical", "error", "warning", "info", "debug"});
}

/// A logged warning or error: the parameter of `TRACK_ERROR`.
struct AnalyticsErrorDataVO {
    std::string message;
    AnalyticsErrorSeverity severity = AnalyticsErrorSeverity::ERROR;
    std::string area;
};

} // namespace boxcar
