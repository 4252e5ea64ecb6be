/*
 * Both methods walk the one list that `handle` fills, in declaration order, so a name declared
 * twice is listed twice and runs both handlers.
 */
#include "platform/mvc/Mediator.hpp"

namespace boxcar {

std::vector<std::string_view> Mediator::listNotificationInterests() const {
    std::vector<std::string_view> names;
    for (const auto& [name, handler] : _handlers)
        names.push_back(name);
    return names;
}

void Mediator::handleNotification(const Notification& notification) {
    for (const auto& [name, handler] : _handlers)
        if (name == notification.name)
            handler(notification);
}

} // namespace boxcar
