/*
 * Passes the answer to a reward request on to AdProxy, which checks whether that placement is
 * still waited for.
 */
#include "game/ads/AdCommands.hpp"

#include "game/ads/AdProxy.hpp"

namespace boxcar {

void GetRewardDataCompletedCMD::execute(const Notification& notification) {
    proxy<AdProxy>().handleRewardComplete(notification.body.as<AdRewardParamVO>());
}

void GetRewardDataFailedCMD::execute(const Notification& notification) {
    proxy<AdProxy>().handleRewardFailed(notification.body.as<AdParamDataVO>());
}

} // namespace boxcar
