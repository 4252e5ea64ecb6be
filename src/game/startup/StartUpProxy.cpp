/*
 * Names the required steps at construction, and at the end of the start-up marks the game as
 * started and asks for the main menu.
 */
#include "game/startup/StartUpProxy.hpp"

#include "game/NotificationList.hpp"
#include "game/screen/ScreenNames.hpp"

namespace boxcar {

StartUpProxy::StartUpProxy() : Proxy(NAME) {
    addStartupAction(StartUpActionList::STAGE);
    addStartupAction(StartUpActionList::USER_CREATION);
}

void StartUpProxy::startGame() {
    // Assigning a whole new value also empties both lists of actions.
    _data = {.isGameStarted = true};
    sendNotification(NotificationList::CHANGE_SCREEN, ScreenNames::MAIN_MENU, "StartUpProxy.startGame");
}

} // namespace boxcar
