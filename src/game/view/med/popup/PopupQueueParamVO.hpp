#pragma once

#include "platform/mvc/Notification.hpp"

namespace boxcar {

/// One entry of the popup queue: the body of `APPEND_ON_POPUP_QUEUE`.
struct PopupQueueParamVO {
    /// An entry without an id cannot be removed.
    std::string id;
    /// Sent when the entry's turn comes.
    Notification triggerNotification;
    /// The mediator that shows the popup; for the log only.
    std::string medName;
    /// Milliseconds between this popup's closing and the next one.
    double afterDelay = 0;
};

} // namespace boxcar
