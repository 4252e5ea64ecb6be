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
#include "log/Logger.hpp"

namespace boxcar {

void InitializeProxiesCMD::execute(const Notification&) {
    Logger::log(Logger::COMMAND_LOG, this);
    proxy<ApplicationDataProxy>().init();
    proxy<RateProxy>().init();
    proxy<RewardProxy>().init();
}

void InitializeProxiesAfterFirstLoadCMD::execute(const Notification&) {
    Logger::log(Logger::COMMAND_LOG, this);
    proxy<PokerGameProxy>().init();
}

void ConfirmStartUpActionCMD::execute(const Notification& notification) {
    Logger::log(Logger::COMMAND_LOG, this);
    proxy<StartUpProxy>().confirmStartUpAction(notification.body.as<std::string>());
}

void LaunchGameCMD::execute(const Notification&) {
    Logger::log(Logger::COMMAND_LOG, this);
    proxy<StartUpProxy>().startGame();
}

void StartGameCMD::execute(const Notification&) {
    Logger::log(Logger::COMMAND_LOG, this);
    sendNotification(NotificationList::CHANGE_SCREEN, ScreenNames::MAIN_MENU, "StartGameCMD.initMainMenuScreen");
    proxy<ScreenProxy>().startGame();
}

void CheckForFirstPlayCMD::execute(const Notification&) {
    Logger::log(Logger::COMMAND_LOG, this);
    const auto account = proxy<AccountProxy>().getCurrentAccount();
    if (account && std::exchange(account->firstTime, false))
        APIManager::instance().reportAction(APIActionList::APP_FIRST_RUN);
}

void SplashScreenEndedCMD::execute(const Notification&) {}

} // namespace boxcar
