#pragma once

#include "game/NotificationList.hpp"
#include "game/sound/SoundManagerDataVO.hpp"
#include "platform/mvc/Facade.hpp"

namespace boxcar {

/// Asks for one of `SoundNames` at the effects' volume.
inline void playEffect(std::string_view soundName) {
    sendNotification(NotificationList::PLAY_EFFECT, SoundManagerDataVO{.soundName = soundName});
}

} // namespace boxcar
