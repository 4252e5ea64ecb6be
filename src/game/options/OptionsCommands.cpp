/*
 * Turns option notifications into calls on the options proxy, and announces the game speed after
 * the proxy has taken it. At start-up the stored volumes go out under the same notifications that
 * a later volume change sends.
 */
#include "game/options/OptionsCommands.hpp"

#include "game/NotificationList.hpp"
#include "game/options/OptionsProxy.hpp"

namespace boxcar {

using namespace NotificationList;

void SetOptionsCMD::execute(const Notification& notification) {
    const auto* const list = notification.body.find<OptionParamList>();
    // A body that is no list becomes a list of one, so both forms share the loop. If a request
    // throws, the ones before it stay applied.
    for (const auto& request : list ? *list : OptionParamList{notification.body.shared<BaseOptionsParamVO>()}) {
        proxy<OptionsProxy>().setOption(require(request));
        if (request->optionVar == OptionTypes::GAME_SPEED)
            sendNotification(GAMESPEED_CHANGED);
    }
}

void SetStartupOptionsCMD::execute(const Notification&) {
    const auto& options = proxy<OptionsProxy>();
    sendNotification(SET_MUSIC_VOLUME, options.getMusicVolume());
    sendNotification(SET_EFFECT_VOLUME, options.getEffectVolume());
    sendNotification(SET_VOICE_VOLUME, options.getVoiceVolume());
}

} // namespace boxcar
