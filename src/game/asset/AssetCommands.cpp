#include "game/asset/AssetCommands.hpp"

#include "asset/main/AssetGroups.hpp"
#include "game/asset/AssetProxy.hpp"
#include "log/Logger.hpp"

namespace boxcar {

void LoadPermanentAssetsCMD::execute(const Notification&) {
    Logger::log(Logger::COMMAND_LOG, this);
    proxy<AssetProxy>().loadPermanentAssets();
}

void LoadAssetZoneCMD::execute(const Notification& notification) {
    Logger::log(Logger::COMMAND_LOG, this);
    proxy<AssetProxy>().loadZone(notification.body.as<AssetZone>());
}

} // namespace boxcar
