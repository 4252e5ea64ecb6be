/*
 * Cancels the two reminders and requests them anew through the API bus, each due at a delay in
 * seconds from now and with a randomly picked message.
 */
#include "game/localnotifications/LocalNotificationProxy.hpp"

#include "api/main/APIManager.hpp"
#include "api/notifications/CoreMobileNotificationDataVO.hpp"
#include "base/LocalTime.hpp"
#include "lang/LanguageManager.hpp"
#include "platform/runtime/Runtime.hpp"

namespace boxcar {

namespace {

constexpr int DUE_HOUR = 19;
constexpr double SECONDS_PER_DAY = 24 * 60 * 60;

struct Reminder {
    int id;
    int daysAhead;
};

constexpr Reminder REMINDERS[] = {{LocalNotificationProxy::SECOND_DAY_ID, 2},
                                  {LocalNotificationProxy::SEVENTH_DAY_ID, 7}};

/// To today's due hour at the present minute; negative once that has passed.
double secondsToDueHour() {
    const double now = Runtime::instance().now();
    std::tm due = toLocalDate(now);
    // Minutes and seconds stay as they are. At 20:30 the due time is 19:30 and the result -3600,
    // so the two-day reminder comes after 172800 - 3600 = 169200 seconds, or 47 hours.
    due.tm_hour = DUE_HOUR;
    // The clock counts milliseconds, but std::tm holds whole seconds, so the fraction is dropped
    // from the present time too.
    return fromLocalDate(due) / 1000 - std::floor(now / 1000);
}

} // namespace

void LocalNotificationProxy::updateNotifications() {
    auto& bus = APIManager::instance();
    // Has to come before the new requests, which use the same ids.
    bus.reportAction(APIActionList::REMOVE_LOCAL_NOTIFICATION, std::vector{SECOND_DAY_ID, SEVENTH_DAY_ID});
    bus.reportAction(APIActionList::RESET_BADGE_NUMBER);

    std::vector<std::string_view> unusedKeys{"localPush01", "localPush02", "localPush03", "localPush04", "localPush05"};
    for (const auto& [id, daysAhead] : REMINDERS) {
        const auto key = unusedKeys.begin() + Runtime::instance().random().below(static_cast<int>(unusedKeys.size()));
        bus.reportAction(APIActionList::SEND_LOCAL_NOTIFICATION,
                         CoreMobileNotificationDataVO{.id = id,
                                                      .time = secondsToDueHour() + daysAhead * SECONDS_PER_DAY,
                                                      .title = translate("facebookShareMessageTitle"),
                                                      .message = translate(*key)});
        // Keeps the second reminder from repeating the first one's message. The iterator is
        // invalid afterwards, so the text is translated before this.
        unusedKeys.erase(key);
    }
}

} // namespace boxcar
