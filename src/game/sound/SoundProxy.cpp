/*
 * Coordinates the engine's mute with audio from outside the app, which takes precedence over the
 * game's own mute requests.
 */
#include "game/sound/SoundProxy.hpp"

#include "log/Logger.hpp"
#include "sound/SoundManager.hpp"

namespace boxcar {

void SoundProxy::setIsBackgroundSoundActive(bool value) {
    // A repeated `true` must stop here: it would save the engine's forced mute as the earlier
    // state, and the sound would stay off afterwards.
    if (value == _data.isBackgroundSoundActive) {
        Logger::log(Logger::CHECKPOINT_LOG, this, "Same Background Sound. Skipping...");
        return;
    }
    Logger::log(Logger::CHECKPOINT_LOG, this, std::string("Background Sound: ") + (value ? "true" : "false"));
    _data.isBackgroundSoundActive = value;

    SoundManager& engine = SoundManager::instance();
    if (value)
        _data.isMutedPreviously = engine.isMute();
    engine.setMute(value || _data.isMutedPreviously);
}

void SoundProxy::setMute(bool value) {
    if (!_data.isBackgroundSoundActive)
        SoundManager::instance().setMute(value);
}

} // namespace boxcar
