/*
 * Runs a screen's opening along two paths that meet in `onZoneReady`: with an asset zone it waits
 * for the asset manager's event, without one it goes straight on. The scene is then built, and
 * only after that is the previous screen told to close. It also keeps the mediators that are
 * removed together with the screen.
 */
#include "game/view/med/screen/BaseScreenMed.hpp"

#include "asset/event/AssetsManagerEvent.hpp"
#include "game/NotificationList.hpp"
#include "game/asset/KOTAssetManager.hpp"

namespace boxcar {

void BaseScreenMed::init() {
    // Listening starts before the load is requested, so a zone that is ready at once is not
    // missed.
    KOTAssetManager::instance().addEventListener(AssetsManagerEvent::ZONE_READY, this, [this] { onZoneReady(); });
    initZone();
    if (_assetZone)
        sendNotification(NotificationList::LOAD_ASSET_ZONE, _assetZone);
    else
        onZoneReady();
}

void BaseScreenMed::initAtlasOnZone(std::string textureURL, std::string xmlURL) {
    require(_assetZone).textureAtlasses.push_back({std::move(textureURL), std::move(xmlURL)});
}

void BaseScreenMed::initAtlasOnAtfZone(std::string textureURL, std::string xmlURL) {
    require(_assetZone).atfTextureAtlasses.push_back({std::move(textureURL), std::move(xmlURL)});
}

void BaseScreenMed::onZoneReady() {
    // The listener serves one opening; left in place, the next zone to load would build this scene
    // again.
    KOTAssetManager::instance().removeEventListener(AssetsManagerEvent::ZONE_READY, this);
    createScene();
    sendNotification(NotificationList::CLOSE_PREVIOUS_SCREEN);
}

void BaseScreenMed::registerRelatedMediator(const Ptr<Mediator>& mediator) {
    if (_isDisposed)
        return;
    Facade::instance().registerMediator(mediator);
    _relatedMediatorNameList.push_back(mediator);
}

void BaseScreenMed::unregisterRelatedMediator(const Ptr<Mediator>& mediator) {
    // Taken before the erase: an argument that refers into the list may afterwards stand for
    // another element.
    const std::string name(require(mediator).getMediatorName());
    // A copy, since the argument may be an element of the list.
    std::erase(_relatedMediatorNameList, Ptr<Mediator>(mediator));
    Facade::instance().removeMediator(name);
}

void BaseScreenMed::unRegisterRelatedMediators() {
    // The list is emptied before the loop, so a removal that calls back into this class cannot
    // disturb the iteration.
    for (const auto& mediator : std::exchange(_relatedMediatorNameList, {}))
        Facade::instance().removeMediator(mediator->getMediatorName());
}

void BaseScreenMed::dispose() {
    _isDisposed = true;
    unRegisterRelatedMediators();
    if (_viewComponent)
        _viewComponent->dispose();
}

} // namespace boxcar
