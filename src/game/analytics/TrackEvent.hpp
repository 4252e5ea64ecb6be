#pragma once

#include "api/APIActionList.hpp"
#include "api/analytics/AnalyticsEventDataVO.hpp"
#include "api/main/APIManager.hpp"

namespace boxcar {

/// Reports a step of the user's, every time that it is taken.
inline void trackEvent(std::string eventId) {
    APIManager::instance().reportAction(APIActionList::TRACK_EVENT,
                                        AnalyticsEventDataVO{.eventId = std::move(eventId)});
}

} // namespace boxcar
