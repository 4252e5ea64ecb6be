#pragma once

#include <string_view>

namespace boxcar {

struct RandomTournamentProxyDataVO {
    static constexpr std::string_view ALIAS = "RandomTournamentProxyDataVO";
    static constexpr int NO_CITY = -1;

    /// The town of the tournament on offer.
    int cityId = NO_CITY;
    /// Whether the reminder for the coming tournament has been requested.
    bool localNotificationSet = false;
    /// Milliseconds since the epoch; 0 when none is planned.
    double nextTournamentTime = 0;
    bool isTournametPlayed = true;

    void fields(auto& field) {
        field("cityId", cityId);
        field("localNotificationSet", localNotificationSet);
        field("nextTournamentTime", nextTournamentTime);
        field("isTournametPlayed", isTournametPlayed);
    }
};

} // namespace boxcar
