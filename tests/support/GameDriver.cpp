/*
 * Starts the whole game on the driver's runtime and brings it to a known screen, by waiting or by
 * sending the notifications that launch it.
 */
#include "support/GameDriver.hpp"

#include "game/GameRunner.hpp"
#include "game/NotificationList.hpp"
#include "game/view/med/StageMed.hpp"
#include "lang/LanguageManager.hpp"

namespace boxcar::test {

GameDriver::GameDriver(DriverOptions options) : Driver(std::move(options)) {
    start();
}

void GameDriver::start() {
    create<GameRunner>();
    runtime().setActive(true);
    // Takes a turn in which the clock stands still.
    step(0);
}

void GameDriver::restart() {
    // Must come before `reset`, which ends the run without this event.
    runtime().raiseExiting();
    reset();
    start();
}

void GameDriver::skipSplash() {
    sendNotification(NotificationList::INITIALIZE_PROXIES_AFTER_FIRST_LOAD);
    sendNotification(NotificationList::LAUNCH_GAME);
}

void GameDriver::declineSignIn() {
    // Looks for the translated text, so it follows the game's language.
    waitUntil([&] { return shows(translate("ask_gpg_login")); }, "the sign-in question");
    tap(translate("cancel"));
}

void GameDriver::toIdleMainMenu() {
    skipSplash();
    declineSignIn();
}

std::string GameDriver::currentScreen() const {
    return mediator<StageMed>().shownScreenName();
}

void GameDriver::waitForScreen(std::string_view name) {
    waitUntil([&] { return currentScreen() == name; }, name);
}

} // namespace boxcar::test
