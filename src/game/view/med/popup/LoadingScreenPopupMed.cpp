/*
 * Two notifications drive the loading screen: the opening one builds the view, subscribes to the
 * asset manager and opens the popup, and the closing one closes it and releases the view. In
 * between, asset events are turned into a percentage on the view.
 */
#include "game/view/med/popup/LoadingScreenPopupMed.hpp"

#include "asset/event/AssetsManagerEvent.hpp"
#include "game/NotificationList.hpp"
#include "game/asset/KOTAssetManager.hpp"
#include "game/view/ui/screen/loading/LoadingPopup.hpp"

namespace boxcar {

LoadingScreenPopupMed::LoadingScreenPopupMed() : AbstractPopupMed(NAME, create<AbstractPopupContentManager>()) {
    ignoreTaps();
    handle(NotificationList::OPEN_LOADING_SCREEN, [this] { init(); });
    handle(NotificationList::CLOSE_LOADING_SCREEN, [this] { dispose(); });
}

void LoadingScreenPopupMed::init() {
    if (viewComponent())
        return;
    buildView<LoadingPopup>()->init();
    initListeners();
    open();
}

void LoadingScreenPopupMed::initListeners() {
    KOTAssetManager::instance().addEventListener(AssetsManagerEvent::ZONE_SINGLE_ASSET_READY, this,
                                                 [this](Event& event) { showProgress(event.data.find<AssetZone>()); });
}

void LoadingScreenPopupMed::removeListeners() {
    KOTAssetManager::instance().removeEventListeners(this);
}

// An event without a zone, or with a zone of no assets, leaves the display as it was and keeps the
// division defined. Starting from 100.0 makes the sum floating-point: 3 of 8 assets give 37.5.
void LoadingScreenPopupMed::showProgress(const AssetZone* zone) const {
    if (zone && zone->totalAssetCount != 0)
        require(viewAs<LoadingPopup>()).updateLoadingProgress(100.0 * zone->loadedAssetCount / zone->totalAssetCount);
}

void LoadingScreenPopupMed::dispose() {
    close();
    releaseView();
}

} // namespace boxcar
