/*
 * Carries out screen requests, follows up on a completed change and passes on the wish to exit. A
 * request goes through `ScreenProxy`, which records the screens; the completed step then reads
 * that record to choose the tutorial popup and the ad.
 */
#include "game/screen/ScreenCommands.hpp"

#include "game/NotificationList.hpp"
#include "game/ads/AdList.hpp"
#include "game/day/DayProxy.hpp"
#include "game/screen/ScreenProxy.hpp"
#include "log/Logger.hpp"
#include "platform/runtime/Runtime.hpp"

namespace boxcar {

namespace {

using namespace NotificationList;

// The first days of a game are free of ads.
constexpr int AD_FREE_DAYS_ON_LEAVING_ROOM = 3;
constexpr int AD_FREE_DAYS_ON_ENTERING_ROOM = 4;

// The previous screen tells that the room was left, the current one that it was entered. On day 4
// leaving shows an ad but entering does not; from day 5 both do.
bool isAdDue(const ScreenProxy& screens) {
    const int day = proxy<DayProxy>().getCurrentDay();
    return (screens.getPrevScreenName() == ScreenNames::POKER_ROOM && day > AD_FREE_DAYS_ON_LEAVING_ROOM) ||
           (screens.getCurrentScreenName() == ScreenNames::POKER_ROOM && day > AD_FREE_DAYS_ON_ENTERING_ROOM);
}

} // namespace

void ChangeScreenCMD::execute(const Notification& notification) {
    const std::string& request = notification.body.as<std::string>();
    const auto suffix = request.find(ScreenNames::FORCE_SUFFIX);
    // Without the suffix `find` gives `npos`, and `substr` keeps the whole name.
    // "PokerRoomScreenMed_FORCE" becomes "PokerRoomScreenMed" with force set.
    const std::string target = request.substr(0, suffix);
    Logger::log(Logger::COMMAND_LOG, this, "targetScreenName:" + target + ", requesterName=" + notification.type);

    // Ad and popups are cleared before the proxy decides, so they go even when it refuses the
    // screen as already current.
    sendNotification(REMOVE_CURRENT_AD);
    sendNotification(CLOSE_POPUP_WITH_EXCEPTION);
    proxy<ScreenProxy>().changeScreen(target, suffix != std::string::npos);
}

std::string ChangeScreenCompletedCMD::logMessage(const Notification&) const {
    return proxy<ScreenProxy>().getCurrentScreenName();
}

void ChangeScreenCompletedCMD::execute(const Notification&) {
    const auto& screens = proxy<ScreenProxy>();
    if (screens.getCurrentScreenName() == ScreenNames::POKER_ROOM)
        sendNotification(OPEN_TUTORIAL_SELECTION_POPUP);
    if (isAdDue(screens))
        sendNotification(SHOW_AD, AdList::INTERSTITIAL_MAIN_VIEW);
}

void HandleExitAppCMD::execute(const Notification&) {
    Runtime::instance().raiseExiting();
}

} // namespace boxcar
