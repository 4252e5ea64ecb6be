#pragma once

#include <cstdint>
#include <string>

namespace boxcar {

/// A purchase: the parameter of `TRACK_BUSINESS_EVENT`.
struct AnalyticsBusinessEventDataVO {
    std::string eventId;
    std::uint32_t value = 0;
    std::string currency;
    std::string area;
};

} // namespace boxcar
