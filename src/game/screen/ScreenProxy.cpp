/*
 * Keeps the record of current and previous screens and decides whether a requested change goes
 * ahead.
 */
#include "game/screen/ScreenProxy.hpp"

#include "game/NotificationList.hpp"
#include "game/pokergame/PokerGameProxy.hpp"
#include "log/Logger.hpp"

namespace boxcar {

void ScreenProxy::init(Ptr<ScreenProxyDataVO> data) {
    if (std::exchange(_isInitialized, true))
        return;
    if (data)
        _data = std::move(data);
    // Replaces whatever screen a stored record names, while its previous screen is kept.
    _data->currentScreen = ScreenNames::MAIN_MENU;
}

void ScreenProxy::changeScreen(std::string_view screenName, bool force) {
    std::string target(screenName);
    _data->force = force;
    // An empty name never counts as the same screen.
    if (!force && !target.empty() && target == _data->currentScreen) {
        Logger::log(Logger::WARNING_LOG, this,
                    "changeScreen:Same screen, proxyData.currentScreen:" + target + ", screenName:" + target,
                    "changeScreen");
        return;
    }

    // Both names are updated before the notification, so that its receivers can read the new
    // state.
    _data->prevScreen = std::exchange(_data->currentScreen, target);
    if (_isGameStarted && target == ScreenNames::POKER_ROOM && proxy<PokerGameProxy>().isGameFromScenario())
        _data->lastClosedScreen = target;
    sendNotification(NotificationList::CHANGE_SCREEN_ALLOWED);
}

} // namespace boxcar
