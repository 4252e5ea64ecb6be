/*
 * Builds the poster before it starts the three-second wait, at whose end the event goes out on the
 * scene's owner.
 */
#include "game/view/ui/screen/splash/SplashScreen.hpp"

#include "game/util/StageJuggler.hpp"
#include "lang/LanguageManager.hpp"

namespace boxcar {

namespace {

constexpr double SPLASH_SECONDS = 3;

} // namespace

void SplashScene::build() {
    buildLogo(translate("loading") + "...");
    StageJuggler::instance().delayCall(this, SPLASH_SECONDS,
                                       [this] { dispatchOnOwner(SplashScreen::LOGO_ANIMATION_OVER); });
}

} // namespace boxcar
