#pragma once

#include <map>
#include <string>

namespace boxcar {

/// A reminder for the device to show: the parameter of `SEND_LOCAL_NOTIFICATION`. Its texts are translated.
struct CoreMobileNotificationDataVO {
    int id = 0;
    /// Seconds from now.
    double time = 0;
    std::string title;
    std::string message;
    std::string alterLabel;
    std::map<std::string, std::string> extraData;
};

} // namespace boxcar
