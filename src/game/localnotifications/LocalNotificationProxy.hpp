#pragma once

#include "platform/mvc/Proxy.hpp"

namespace boxcar {

struct LocalNotificationProxyDataVO {};

/// Asks the device to remind the user to come back. The desktop has no wrapper for that, so the requests end at the
/// bus.
class LocalNotificationProxy final : public Proxy {
public:
    static constexpr std::string_view NAME = "LocalNotificationProxy";

    // Reminder ids. The first two are reserved.
    static constexpr int DISCOUNT_NOTIFICATION_ID = 13;
    static constexpr int FREE_DIAMOND_ID = 14;
    static constexpr int SECOND_DAY_ID = 15;
    static constexpr int SEVENTH_DAY_ID = 16;

    LocalNotificationProxy() : Proxy(NAME) {}

    void onRegister() override { init(); }
    void init() {}
    const LocalNotificationProxyDataVO& proxyData() const { return _data; }

    /// Replaces the pending reminders with two new ones, due in the evening two and seven days from today.
    void updateNotifications();

private:
    LocalNotificationProxyDataVO _data;
};

} // namespace boxcar
