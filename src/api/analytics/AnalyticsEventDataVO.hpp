#pragma once

#include <string>

namespace boxcar {

/// A step of the user's way through the game: the parameter of `TRACK_EVENT`.
struct AnalyticsEventDataVO {
    /// Fields separated by ":".
    std::string eventId;
    int value = 1;
    std::string area;
    /// Sent once per install.
    bool unique = false;
    /// Sent every time.
    bool nonUnique = true;
};

} // namespace boxcar
