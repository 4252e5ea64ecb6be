#pragma once

#include "platform/mvc/Notification.hpp"

#include <optional>

namespace boxcar {

/// The request for an information popup: the body of `INTERACTIVE_INFORMATION`. Its texts are already translated.
struct InteractiveInformationParams {
    std::string header;
    std::string body;
    /// Sent when the user presses OK or the close button.
    std::optional<Notification> confirmNotificaiton;
    bool logButtonAction = false;
    /// Whether a touch outside the frame closes the popup, without the confirm notification.
    bool isDeclinable = false;
};

} // namespace boxcar
