/*
 * Thin commands that turn a notification into calls on proxies or on the services; they keep no
 * state, so what they change lives in the proxies.
 */
#include "game/startup/StartUpCommands.hpp"

#include "api/main/APIManager.hpp"
#include "game/NotificationList.hpp"
#include "game/account/AccountProxy.hpp"
#include "game/pokergame/PokerGameProxy.hpp"
#include "game/rate/RateProxy.hpp"
#include "game/reward/RewardProxy.hpp"
#include "game/screen/ScreenProxy.hpp"
#include "game/startup/StartUpProxy.hpp"
#include "game/system/ApplicationDataProxy.hpp"

namespace boxcar {

void InitializeProxiesCMD::execute(const Notification&) {
    // Goes first because it reads or makes the install record, and hands the options, language and
    // analytics proxies their parts of it.
    proxy<ApplicationDataProxy>().init();
    proxy<RateProxy>().init();
    proxy<RewardProxy>().init();
}

void InitializeProxiesAfterFirstLoadCMD::execute(const Notification&) {
    proxy<PokerGameProxy>().init();
}

void ConfirmStartUpActionCMD::execute(const Notification& notification) {
    // The body must hold a string. The id is not compared with the known ones, and a repeated id
    // is noted again.
    proxy<StartUpProxy>().confirmStartUpAction(notification.body.as<std::string>());
}

void LaunchGameCMD::execute(const Notification&) {
    proxy<StartUpProxy>().startGame();
}

void StartGameCMD::execute(const Notification&) {
    sendNotification(NotificationList::CHANGE_SCREEN, ScreenNames::MAIN_MENU, "StartGameCMD.initMainMenuScreen");
    proxy<ScreenProxy>().startGame();
}

void CheckForFirstPlayCMD::execute(const Notification&) {
    if (proxy<AccountProxy>().takeFirstTime())
        APIManager::instance().reportAction(APIActionList::APP_FIRST_RUN);
}

void SplashScreenEndedCMD::execute(const Notification&) {}

} // namespace boxcar
