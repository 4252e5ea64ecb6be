#pragma once

#include "platform/mvc/Notification.hpp"
#include <optional>

namespace boxcar {

/// The body of `INTERACTIVE_CONFIRM`.
struct ConfirmParamVO {
    /// The title and the question are shown as they are.
    std::string title;
    std::string context;
    std::optional<Notification> onApprove;
    /// Sent when the popup closes in any other way.
    std::optional<Notification> onCancel;
    /// Text keys for the buttons; yes and no when empty.
    std::string approveText;
    std::string cancelText;
    bool logButtonAction = false;
};

} // namespace boxcar
