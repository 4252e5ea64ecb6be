/*
 * Runs the promotion screen. Taps on the poster open a store page, and the end of the logo
 * animation leads on to the screen named in `StatusInfo`.
 */
#include "game/view/med/screen/splashscreen/UpsellScreenMed.hpp"

#include "game/NotificationList.hpp"
#include "game/StatusInfo.hpp"
#include "game/tutorial/TutorialId.hpp"
#include "game/view/med/screen/splashscreen/Offers.hpp"
#include "game/view/ui/screen/splash/UpsellScreen.hpp"

namespace boxcar {

UpsellScreenMed::UpsellScreenMed() : BaseScreenMed(NAME, create<UpsellScreen>()) {}

void UpsellScreenMed::createScene() {
    viewComponent()->addEventListener(PromotionScene::OFFER_TAPPED, this,
                                      [](Event& event) { openOffer(event.data.as<std::string>()); });
    viewComponent()->addEventListener(UpsellScreen::LOGO_ANIMATION_OVER, this, [this] { goBack(); });
    viewComponent()->init();
}

void UpsellScreenMed::goBack() {
    viewComponent()->removeEventListeners(this);
    // A copy: it stays the same even if a handler of the notifications below changes the stored
    // name.
    const std::string destination = StatusInfo::instance().OPEN_AFTER_UPSELL;
    // The room is built around a game, and leaving it ended the last one.
    if (destination == ScreenNames::POKER_ROOM) {
        // Both go out before `CHANGE_SCREEN`, so that the new game is asked for before the room
        // is.
        sendNotification(NotificationList::START_TUTORIAL, TutorialId::BASICS);
        sendNotification(NotificationList::CREATE_TUTORIAL_GAME, TutorialId::BASICS);
    }
    sendNotification(NotificationList::CHANGE_SCREEN, destination, NAME);
}

} // namespace boxcar
