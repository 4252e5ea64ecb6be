/*
 * Both commands pass straight on to AssetProxy, which does the work and keeps the loading state.
 */
#include "game/asset/AssetCommands.hpp"

#include "asset/main/AssetGroups.hpp"
#include "game/asset/AssetProxy.hpp"

namespace boxcar {

void LoadPermanentAssetsCMD::execute(const Notification&) {
    proxy<AssetProxy>().loadPermanentAssets();
}

void LoadAssetZoneCMD::execute(const Notification& notification) {
    proxy<AssetProxy>().loadZone(notification.body.as<AssetZone>());
}

} // namespace boxcar
