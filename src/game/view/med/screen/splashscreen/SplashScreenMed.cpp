/*
 * Runs the first screen: it listens for taps on the poster and for the end of the logo animation,
 * and only then starts the view. The animation's end leads on to the launch.
 */
#include "game/view/med/screen/splashscreen/SplashScreenMed.hpp"

#include "game/NotificationList.hpp"
#include "game/view/med/screen/splashscreen/Offers.hpp"
#include "game/view/ui/screen/splash/SplashScreen.hpp"

namespace boxcar {

SplashScreenMed::SplashScreenMed() : BaseScreenMed(NAME, create<SplashScreen>()) {}

void SplashScreenMed::createScene() {
    viewComponent()->addEventListener(PromotionScene::OFFER_TAPPED, this,
                                      [](Event& event) { openOffer(event.data.as<std::string>()); });
    viewComponent()->addEventListener(SplashScreen::LOGO_ANIMATION_OVER, this, [this] { launchGame(); });
    viewComponent()->init();
}

void SplashScreenMed::launchGame() {
    // Dropped first, so that a tap or a second animation event can't reach this mediator during
    // the launch.
    viewComponent()->removeEventListeners(this);
    sendNotification(NotificationList::INITIALIZE_PROXIES_AFTER_FIRST_LOAD);
    sendNotification(NotificationList::LAUNCH_GAME);
}

} // namespace boxcar
