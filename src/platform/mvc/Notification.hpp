#pragma once

#include "base/Payload.hpp"

#include <string>

namespace boxcar {

struct Notification {
    std::string name;
    Payload body;
    /// Mostly a label of the sender, for the log.
    std::string type;
};

/// Runs the bound command and every interested mediator before it returns.
void sendNotification(std::string_view name, Payload body = {}, std::string_view type = {});

} // namespace boxcar
