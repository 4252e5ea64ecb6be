/*
 * Starts the sound engine and applies the user's volume settings. Volumes are stored in
 * `SoundProxy`; only the music volume is also passed to the engine.
 */
#include "game/sound/SoundCommands.hpp"

#include "game/sound/SoundProxy.hpp"
#include "sound/SoundManager.hpp"

namespace boxcar {

void InitializeSoundManagerCMD::execute(const Notification&) {
    // The path is set first so that it is in place when `init` runs.
    SoundManager::instance().assetPath = "app:/";
    SoundManager::instance().init();
}

void SetMusicVolumeCMD::execute(const Notification& notification) {
    const double volume = notification.body.as<double>();
    SoundProxy& sound = proxy<SoundProxy>();
    sound.setBackgroundVolume(volume);
    // Storing the volume alone would not reach a track that is already playing.
    SoundManager::instance().setSimpleSoundVolume(sound.getBackgroundSoundId(), volume);
}

void SetEffectVolumeCMD::execute(const Notification& notification) {
    proxy<SoundProxy>().setEffectsVolume(notification.body.as<double>());
}

void SetVoiceVolumeCMD::execute(const Notification& notification) {
    proxy<SoundProxy>().setVoicesVolume(notification.body.as<double>());
}

} // namespace boxcar
