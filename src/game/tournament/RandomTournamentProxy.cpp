/*
 * Works out from the clock and the first opening of the app whether the planned tournament is
 * running and when to remind the user of the next. The running check reads the stored start time,
 * whereas the reminder date is computed afresh from the count of days since that opening.
 */
#include "game/tournament/RandomTournamentProxy.hpp"

#include "base/LocalTime.hpp"
#include "game/db/DBConnectorProxy.hpp"
#include "platform/runtime/Runtime.hpp"

namespace boxcar {
namespace {

constexpr int DAYS_PER_WEEK = 7;
constexpr int START_WEEK_DAY = 6;
constexpr int END_WEEK_DAY = 7;
constexpr int REMINDER_HOUR = 13;
constexpr double SECOND_MS = 1000;

constexpr double getDayAsMilliSeconds(int days = 1) {
    return days * 86'400'000.0;
}

/// The same time on the wall clock so many days later, also across a change to or from summer time.
double daysAfter(std::tm date, int days) {
    date.tm_mday += days;
    return fromLocalDate(date);
}

// Counts full spans of 24 hours since the first opening, not changes of calendar date.
int getDayAmountUntilThisDay() {
    const double sinceFirstOpen = Runtime::instance().now() - proxy<DBConnectorProxy>().getApplicationFirstOpenDate();
    return toInt(sinceFirstOpen / getDayAsMilliSeconds());
}

/// On a tournament day, that of the following week.
int getDayAmountToStartTournament() {
    // Day 0 gives 6 and day 5 gives 1. Days 6 and 13 give 0, which becomes 7.
    const int days = START_WEEK_DAY - getDayAmountUntilThisDay() % DAYS_PER_WEEK;
    return days > 0 ? days : days + DAYS_PER_WEEK;
}

} // namespace

bool RandomTournamentProxy::checkRandomTournamentIsReady() {
    const double start = require(_data).nextTournamentTime;
    if (start == 0)
        return false;
    // The end is one calendar day after the start. `std::tm` holds no fractions of a second, so
    // the milliseconds of the start are added back.
    const double end = daysAfter(toLocalDate(start), END_WEEK_DAY - START_WEEK_DAY) + std::fmod(start, SECOND_MS);
    const double now = Runtime::instance().now();
    if (now >= end)
        _data->localNotificationSet = false;
    return now > start && now < end;
}

double RandomTournamentProxy::generateLocalNotificationFireDate() const {
    auto today = toLocalDate(Runtime::instance().now());
    today.tm_hour = REMINDER_HOUR;
    today.tm_min = today.tm_sec = 0;
    return daysAfter(today, getDayAmountToStartTournament());
}

} // namespace boxcar
