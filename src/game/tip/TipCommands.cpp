/*
 * Turns tip notifications into calls on `TipProxy` and further notifications. Showing goes id by
 * id: a tip must be known, not yet marked as shown and accepted by `canBeShow`, or the reason is
 * logged and the next id gets its turn.
 */
#include "game/tip/TipCommands.hpp"

#include "game/NotificationList.hpp"
#include "game/options/OptionsProxy.hpp"
#include "game/tip/TipProxy.hpp"
#include "game/util/IdList.hpp"
#include "log/Logger.hpp"

#include <stdexcept>

namespace boxcar {

using namespace NotificationList;

namespace {

/// Why the tip is not shown; empty when it is due.
std::string obstacleTo(const TipProxy& tips, const TipDataVO* tip) {
    // This test must stay first, since `isShowed` takes the tip by reference.
    if (!tip)
        return "Tip Id could not found.";
    if (tips.isShowed(*tip))
        return "showed before. Skipping...";
    return tips.canBeShow(tip) ? "" : "cannot be show at this point. Skipping...";
}

} // namespace

void ShowTipCMD::execute(const Notification& notification) {
    const auto tipIds = idsIn(notification.body, "Could not found a valid tip id argument to show.");
    if (!proxy<OptionsProxy>().isTipsOn())
        return Logger::log(Logger::DEBUG_WARNING_LOG, this, "Tips off in options. Skipping...");

    auto& tips = proxy<TipProxy>();
    for (const std::string& id : tipIds) {
        const TipDataVO* const tip = tips.getById(id);
        if (const std::string obstacle = obstacleTo(tips, tip); !obstacle.empty()) {
            Logger::log(Logger::DEBUG_WARNING_LOG, this, '"' + id + "\" " + obstacle);
        } else {
            sendNotification(REMOVE_CURRENT_AD);
            // This also marks the tip, so a second mention of its id in the same list is skipped
            // as shown before.
            tips.showTip(*tip);
        }
    }
}

void HideAllTipsCMD::execute(const Notification&) {
    // The popup queue knows its tip entries by tip id, so the full list of ids names each one that
    // may be waiting. The marks of shown tips stay as they are.
    sendNotification(REMOVE_TIP_POPUP_FROM_QUEUE, TipProxy::fetchAllTips());
    sendNotification(OPTION_CHANGED, create<BooleanOptionParamVO>(OptionTypes::TIPS, false));
}

} // namespace boxcar
