/*
 * Lays the back button's tap area over the bar once the poster is built, so that it lies on top.
 */
#include "game/view/ui/screen/splash/UpsellScreen.hpp"

#include "lang/LanguageManager.hpp"
#include "platform/text/Unicode.hpp"

namespace boxcar {

void UpsellScene::build() {
    buildLogo(toUpperCase(translate("back")));
    addTapArea(BACK_BUTTON, {_visible.x, BAR_TOP, _visible.width, BAR_HEIGHT},
               [this] { dispatchOnOwner(UpsellScreen::LOGO_ANIMATION_OVER); });
}

} // namespace boxcar
