#include "support/GameDriver.hpp"

#include "game/GameRunner.hpp"
#include "game/NotificationList.hpp"
#include "game/view/med/StageMed.hpp"

namespace boxcar::test {

GameDriver::GameDriver(DriverOptions options) : Driver(std::move(options)) {
    start();
}

void GameDriver::start() {
    create<GameRunner>();
    runtime().setActive(true);
    step(0);
}

void GameDriver::restart() {
    runtime().raiseExiting();
    reset();
    start();
}

void GameDriver::skipSplash() {
    sendNotification(NotificationList::INITIALIZE_PROXIES_AFTER_FIRST_LOAD);
    sendNotification(NotificationList::LAUNCH_GAME);
}

std::string GameDriver::currentScreen() const {
    return mediator<StageMed>().shownScreenName();
}

void GameDriver::waitForScreen(std::string_view name) {
    waitUntil([&] { return currentScreen() == name; }, name);
}

} // namespace boxcar::test
