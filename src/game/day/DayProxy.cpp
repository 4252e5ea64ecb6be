/*
 * Advances the day and repeats the calendar animation while the day can be passed.
 * checkNextDayAvailable schedules itself again, and advanceDay ends that loop by cancelling it.
 */
#include "game/day/DayProxy.hpp"

#include "game/NotificationList.hpp"
#include "game/util/StageJuggler.hpp"

namespace boxcar {
namespace {

constexpr double RECHECK_SECONDS = 30;

} // namespace

void DayProxy::incrementDay() {
    advanceDay();
    sendNotification(NotificationList::DAY_DATA_CHANGED);
}

void DayProxy::incrementDayForTravel(bool doNotify) {
    advanceDay();
    if (doNotify)
        sendNotification(NotificationList::DAY_INCREMENTED);
}

void DayProxy::advanceDay() {
    cancelCallbacks();
    ++_data.currentDay;
}

void DayProxy::checkNextDayAvailable() {
    // Drops the pending recheck first, so another finished tournament restarts the 30 seconds
    // instead of starting a second loop.
    cancelCallbacks();
    if (!enoughTournamentPokerPlayed())
        return;
    sendNotification(NotificationList::ANIMATE_CALENDER);
    StageJuggler::instance().delayCall(this, RECHECK_SECONDS, [this] { checkNextDayAvailable(); });
}

void DayProxy::incrementDailyTournamentPokerCount() {
    ++_data.playedTournamentPokerCountForDay;
    checkNextDayAvailable();
}

} // namespace boxcar
