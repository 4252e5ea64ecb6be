/*
 * Opens a store page for whichever half of the poster was tapped, then tracks the tap under that
 * game's own event name. An id that matches neither half does nothing.
 */
#include "game/view/med/screen/splashscreen/Offers.hpp"

#include "game/GameConfig.hpp"
#include "game/analytics/TrackEvent.hpp"
#include "game/api/Links.hpp"
#include "game/view/ui/screen/splash/PromotionScene.hpp"

namespace boxcar {

void openOffer(std::string_view half) {
    if (half == PromotionScene::KOT2_AREA) {
        openStorePage(GameConfig::KOT2_STORE_GP());
        trackEvent("Upsell:Click:KOT2:GP");
    } else if (half == PromotionScene::KOT3_AREA) {
        openStorePage(GameConfig::KOT3_STORE_GP());
        trackEvent("Upsell:Click:KOT3:GP");
    }
}

} // namespace boxcar
