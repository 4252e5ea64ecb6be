#include "game/ads/AdCommands.hpp"

#include "game/ads/AdProxy.hpp"
#include "log/Logger.hpp"

namespace boxcar {

void GetRewardDataCompletedCMD::execute(const Notification& notification) {
    Logger::log(Logger::COMMAND_LOG, this);
    proxy<AdProxy>().handleRewardComplete(notification.body.as<AdRewardParamVO>());
}

void GetRewardDataFailedCMD::execute(const Notification& notification) {
    Logger::log(Logger::COMMAND_LOG, this);
    proxy<AdProxy>().handleRewardFailed(notification.body.as<AdParamDataVO>());
}

} // namespace boxcar
