// How loud each channel is: volumes, groups, the mute and fades.

#include "sound/SoundManager.hpp"

#include "platform/animation/Juggler.hpp"
#include "platform/audio/Sound.hpp"

namespace boxcar {

namespace {

// Empties both fields, so the record keeps no dead tween. The fade made by startStopFade is in
// neither field and runs on.
void killFadeTweens(BaseSoundItemInfo& soundInfo) {
    for (const auto& tween : {std::exchange(soundInfo.fadeInTween, {}), std::exchange(soundInfo.fadeOutTween, {})})
        if (tween)
            tween->kill();
}

void onFadeInFinish(BaseSoundItemInfo& soundInfo) {
    soundInfo.fadeInTween.reset();
}

// A sound played again during the fade has a new channel, and the old one must not overwrite its
// lastPosition.
void onStopFadeOutComplete(BaseSoundItemInfo& soundInfo, SoundChannel& channel) {
    if (soundInfo.channel.get() == &channel)
        soundInfo.lastPosition = toInt(channel.position());
    channel.stop();
}

} // namespace

void SoundManager::setVolumesByGroup(std::string_view groupType, double groupVolumeRatio) {
    // Stored first, because the levels set below read it. It also holds for sounds of the group
    // that start later.
    _groupVolumeDic[std::string(groupType)] = groupVolumeRatio;
    for (const auto& [id, soundInfo] : _simpleSoundDic)
        if (soundInfo->groupType == groupType)
            applyVolumeAndFades(*soundInfo);
    for (const auto& [id, sound] : _complexSoundDic)
        if (sound->groupType == groupType)
            for (const auto& item : sound->playList)
                setComplexSoundItemVolume(item->url, id, item->volume, item->panning);
}

void SoundManager::setMute(bool mute) {
    _isMute = mute;
    for (const auto& [id, sound] : _complexSoundDic)
        for (const auto& [url, item] : sound->property.itemsDic)
            setVolume(*item, item->volume);
    for (const auto& [id, soundInfo] : _simpleSoundDic)
        setVolume(*soundInfo, soundInfo->volume);
}

double SoundManager::groupRatio(std::string_view groupType) const {
    const auto found = _groupVolumeDic.find(groupType);
    return found == _groupVolumeDic.end() ? 1 : found->second;
}

// The volume is passed apart from the record, so a fade can set a level without changing the
// sound's own volume. With volume 0.8 and a group ratio of 0.5 the channel gets 0.4.
void SoundManager::setVolume(const BaseSoundItemInfo& soundInfo, double volume) const {
    if (!soundInfo.channel)
        return;
    soundInfo.channel->setLevel(_isMute ? 0 : volume * groupRatio(soundInfo.groupType));
    soundInfo.channel->setPanning(soundInfo.panning);
}

void SoundManager::changeVolume(BaseSoundItemInfo& soundInfo, double volume, double panning) {
    soundInfo.volume = volume;
    // KEEP_PANNING is -2, below the lowest real value of -1, and so leaves the panning as it was.
    if (panning >= -1)
        soundInfo.panning = panning;
    applyVolumeAndFades(soundInfo);
}

// The order matters: a fade that is under way has to set its level after setVolume, which would
// overwrite it.
void SoundManager::applyVolumeAndFades(BaseSoundItemInfo& soundInfo) {
    setVolume(soundInfo, soundInfo.volume);
    fadeControl(soundInfo);
}

// Plans both fades anew from the channel's present position, so it can be called at any point of a
// play. It needs the length of the file, since the fade-out is counted back from the end.
void SoundManager::fadeControl(BaseSoundItemInfo& soundInfo) {
    const Sound* const sound = findSound(soundInfo.url);
    if (!sound || sound->length() == 0 || !soundInfo.channel)
        return;
    killFadeTweens(soundInfo);
    const double position = soundInfo.channel->position();
    if (soundInfo.fadeOutDuration > NO_FADE)
        startFadeOut(soundInfo, sound->length() - position);
    if (soundInfo.fadeInDuration > NO_FADE)
        startFadeIn(soundInfo, position - soundInfo.startTime);
}

// With 10000 ms left and a fade of 2000, the tween waits 8000 and runs 2000; with 500 left it
// starts at once and runs 500. A fade length of 0 never gives a remaining time above 0, so there
// is no division by zero.
void SoundManager::startFadeOut(BaseSoundItemInfo& soundInfo, double timeLeft) {
    const int delay = std::max(0, toInt(timeLeft - soundInfo.fadeOutDuration));
    const double remaining = std::min<double>(soundInfo.fadeOutDuration, timeLeft);
    if (delay == 0 && remaining > 0)
        setVolume(soundInfo, remaining / soundInfo.fadeOutDuration);
    soundInfo.fadeOutTween =
        fade(&soundInfo, *soundInfo.channel, 0, remaining, delay, [this, &soundInfo] { onFadeOutFinish(soundInfo); });
}

void SoundManager::onFadeOutFinish(BaseSoundItemInfo& soundInfo) const {
    // A further play begins at the sound's own level.
    setVolume(soundInfo, soundInfo.volume);
    soundInfo.fadeOutTween.reset();
}

void SoundManager::startFadeIn(BaseSoundItemInfo& soundInfo, double timePlayed) {
    const double remaining = soundInfo.fadeInDuration - timePlayed;
    if (remaining <= 0)
        return;
    setVolume(soundInfo, 1 - remaining / soundInfo.fadeInDuration);
    // The tween writes to the channel directly, not through setVolume, so the target must already
    // contain the group's ratio.
    const double level = soundInfo.volume * groupRatio(soundInfo.groupType);
    soundInfo.fadeInTween =
        fade(&soundInfo, *soundInfo.channel, level, remaining, 0, [&soundInfo] { onFadeInFinish(soundInfo); });
}

// isPlaying is cleared even without a channel, so that the end of a playlist item no longer moves
// its playlist on. A sound that is already fading to a stop has it false: a second fade request
// leaves that fade alone, while NO_FADE stops the channel at once.
void SoundManager::stopSoundChannel(BaseSoundItemInfo& soundInfo, int fadeOutDuration) {
    const bool wasPlaying = std::exchange(soundInfo.isPlaying, false);
    if (!soundInfo.channel)
        return;
    killFadeTweens(soundInfo);
    if (fadeOutDuration == NO_FADE)
        soundInfo.channel->stop();
    else if (wasPlaying)
        startStopFade(soundInfo, fadeOutDuration);
}

void SoundManager::startStopFade(BaseSoundItemInfo& soundInfo, int fadeOutDuration) {
    const auto channel = soundInfo.channel;
    channel->cancelRepeats();
    // The fade must not outlast the file: of 2000 ms wanted with 500 left, 500 are used.
    if (const Sound* const sound = findSound(soundInfo.url))
        fadeOutDuration = std::min(fadeOutDuration, toInt(sound->length() - channel->position()));

    // The record does not hold this tween, so the old channel still stops if the item is played again meanwhile.
    fade(this, *channel, 0, std::max(0, fadeOutDuration), 0,
         [channel, stopped = share(&soundInfo)] { onStopFadeOutComplete(*stopped, *channel); });
}

// Takes milliseconds and gives the tween seconds, so 1500 becomes 1.5. The mute is looked up at
// each step, so a fade runs on in silence. A caller that may have to kill the fade keeps the
// returned tween.
Ptr<Tween> SoundManager::fade(Owner owner, SoundChannel& channel, double level, double duration, double delay,
                              std::function<void()> onComplete) {
    auto tween =
        create<Tween>(std::move(owner), &channel, duration / 1000,
                      TweenVars{.delay = delay / 1000, .ease = Ease::QUAD_OUT, .onComplete = std::move(onComplete)});
    tween->animate([&channel] { return channel.level(); },
                   [this, &channel](double value) { channel.setLevel(_isMute ? 0 : value); }, level);
    ticker().add(tween);
    return tween;
}

} // namespace boxcar
