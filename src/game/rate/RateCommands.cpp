/*
 * Links the rating prompt to the platform API and to the game's own rated flag. A check asks the
 * API for the prompt while the flag is unset, the user's answer is reported back, and
 * `RateSelectedCMD` sets the flag that stops later checks.
 */
#include "game/rate/RateCommands.hpp"

#include "api/main/APIManager.hpp"
#include "api/mobile/RatePromptAPIProxy.hpp"
#include "game/NotificationList.hpp"
#include "game/rate/RateProxy.hpp"
#include "log/Logger.hpp"

namespace boxcar {

namespace {

Ptr<RateProxy> findRateProxy() {
    return std::dynamic_pointer_cast<RateProxy>(Facade::instance().retrieveProxy(RateProxy::NAME));
}

} // namespace

void CheckRatePopupToShowCMD::execute(const Notification& notification) {
    // A missing proxy counts as rated, so no prompt is asked for, not even a forced one.
    if (const auto rate = findRateProxy(); !rate || rate->isRated()) {
        Logger::log(Logger::CHECKPOINT_LOG, this, "Game rated. Skipping...");
        return;
    }
    // Only the force text is passed on; any other body is replaced by an empty payload.
    const bool isForced = notification.body.toText() == RatePromptAPIProxy::FORCE_OPEN;
    APIManager::instance().reportAction(APIActionList::OPEN_RATE_PROMPT_POPUP,
                                        isForced ? notification.body : Payload());
}

void RateGameRequestCMD::execute(const Notification&) {
    APIManager::instance().reportAction(APIActionList::RATE_PROMPT_RATE_SELECTED);
    sendNotification(NotificationList::RATE_CLICKED);
}

void RateGameDeclinedCMD::execute(const Notification&) {
    APIManager::instance().reportAction(APIActionList::RATE_PROMPT_CANCEL_SELECTED);
}

void RateSelectedCMD::execute(const Notification&) {
    if (const auto rate = findRateProxy())
        rate->setRated(true);
}

} // namespace boxcar
