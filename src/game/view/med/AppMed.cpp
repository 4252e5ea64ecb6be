/*
 * Passes the runtime's focus events on as notifications, with one flag pairing each activation
 * with an earlier deactivation.
 */
#include "game/view/med/AppMed.hpp"

#include "game/NotificationList.hpp"
#include "platform/runtime/Runtime.hpp"

namespace boxcar {

void AppMed::onRegister() {
    Runtime::instance().addEventListener(Runtime::DEACTIVATE, this, [this] {
        _awaitsActivation = true;
        sendNotification(NotificationList::STAGE_DEACTIVATED);
    });
    Runtime::instance().addEventListener(Runtime::ACTIVATE, this, [this] {
        // Reading also clears the flag, so a second activation in a row stays silent.
        if (std::exchange(_awaitsActivation, false))
            sendNotification(NotificationList::STAGE_ACTIVATED);
    });
}

} // namespace boxcar
