/*
 * Looks the hat up in `HatProxy`, charges for it if it is not owned yet, then puts it on through
 * `buyHat` and `PlayerProxy`. An unknown id, or too little money for a hat that is not owned,
 * changes nothing.
 */
#include "game/hatshop/UpdateHatCMD.hpp"

#include "game/currency/CurrencyProxy.hpp"
#include "game/hatshop/HatProxy.hpp"
#include "game/player/PlayerProxy.hpp"
#include "game/score/PointTypes.hpp"
#include "game/score/ScoreProxy.hpp"
#include "log/Logger.hpp"

namespace boxcar {

void UpdateHatCMD::execute(const Notification& notification) {
    auto& hats = proxy<HatProxy>();
    const int hatId = notification.body.as<HatDataVO>().id;
    const HatDataVO* const hat = hats.getHatById(hatId);
    if (!hat)
        return;

    auto& currency = proxy<CurrencyProxy>();
    // An owned hat skips both the money check and the payment, so changing back to it is free.
    const bool canWear = hat->isOwned || currency.haveEnoughMoney(hat->price);
    if (canWear && !hat->isOwned) {
        currency.removeCash(hat->price);
        proxy<ScoreProxy>().setScore(PointTypes::BUY_NEW_HAT);
    }
    Logger::log(Logger::NOTIFICATION_LOG, this, std::to_string(PointTypes::BUY_NEW_HAT));
    if (canWear) {
        hats.buyHat(hats.getHatById(hatId));
        proxy<PlayerProxy>().updateHat(hatId);
    }
}

} // namespace boxcar
