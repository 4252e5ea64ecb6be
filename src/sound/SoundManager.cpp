/*
 * Keeps the table of sound files by URL and the records of simple sounds by id, and turns play,
 * pause and stop calls into work on channels. A URL goes through loadSound first; playSimpleSound
 * then makes a record, and playSimpleSoundChannel gives it a channel whose end event leads back by
 * id to onSimpleSoundComplete. Levels and fades are set when a channel starts or repeats, and the
 * fades again once the file has loaded. A failed load is remembered and passed on to the
 * playlists, which use the same table.
 */
#include "sound/SoundManager.hpp"

#include "base/AppScope.hpp"
#include "log/Logger.hpp"
#include "platform/audio/Sound.hpp"

namespace boxcar {

SoundManager& SoundManager::instance() {
    return appScoped<SoundManager>();
}

// The entry is made before the load begins, so findSound finds a file that is still loading and a
// second call for it returns early. The key leaves out assetPath, as do the URLs in the records.
void SoundManager::loadSound(std::string_view url) {
    if (findSound(url))
        return;
    const std::string key(url);
    const auto sound = _soundsDic[key] = create<Sound>();
    sound->addEventListener(Sound::COMPLETE, this, [this, key] { onSoundLoadedComplete(key); });
    sound->addEventListener(Sound::IO_ERROR, this,
                            [this, key](Event& event) { onSoundLoadedFailed(key, event.data.as<std::string>()); });
    sound->load(assetPath + key);
}

void SoundManager::removeSound(std::string_view url) {
    if (const auto removed = _soundsDic.extract(std::string(url)))
        removed.mapped()->close();
    // A channel makes its repeats by itself, so without this a sound with plays left would go on
    // after its file was dropped.
    for (const auto& [id, soundInfo] : _simpleSoundDic)
        if (soundInfo->url == url && soundInfo->channel)
            soundInfo->channel->cancelRepeats();
}

Sound* SoundManager::findSound(std::string_view url) const {
    const auto found = _soundsDic.find(url);
    return found == _soundsDic.end() ? nullptr : found->second.get();
}

// fadeControl does nothing while the length of a file is 0, so sounds that began before the load
// was complete get their fades here.
void SoundManager::onSoundLoadedComplete(const std::string& url) {
    const auto refreshFades = [&](BaseSoundItemInfo& soundInfo) {
        if (soundInfo.url == url && soundInfo.isPlaying)
            fadeControl(soundInfo);
    };
    for (const auto& [id, soundInfo] : _simpleSoundDic)
        refreshFades(*soundInfo);
    for (const auto& [id, sound] : _complexSoundDic)
        for (const auto& item : sound->playList)
            refreshFades(*item);
}

void SoundManager::onSoundLoadedFailed(const std::string& url, const std::string& errorText) {
    Logger::log(Logger::WARNING_LOG, this, errorText, "onSoundLoadedFailed");
    // The URL must be in the failed set before the playlists are told, because playComplexSound
    // skips files by that set and could otherwise choose this one again.
    _failedSoundsDic.insert(url);
    checkComplexSoundAfterLoading(url);
}

int SoundManager::playSimpleSound(std::string_view url, int startTime, int loops, std::string_view groupType,
                                  int fadeInDuration, int fadeOutDuration) {
    const auto soundInfo = create<SimpleSoundItemInfo>();
    soundInfo->id = ++_simpleSoundIdCount;
    soundInfo->url = url;
    soundInfo->startTime = startTime;
    soundInfo->loops = loops;
    soundInfo->groupType = groupType;
    soundInfo->fadeInDuration = fadeInDuration;
    soundInfo->fadeOutDuration = fadeOutDuration;
    _simpleSoundDic[soundInfo->id] = soundInfo;
    playSimpleSoundChannel(*soundInfo);
    return soundInfo->id;
}

// Serves first, further and resumed plays. With loops 3 a fresh sound gets 3 - 0 - 1 = 2 repeats;
// if it is paused in its second play, playedLoopCount is 1 and the resumed channel gets 1. A
// resumed play begins at lastPosition, but the repeats after it begin at startTime.
void SoundManager::playSimpleSoundChannel(SimpleSoundItemInfo& soundInfo) {
    const Sound* const sound = findSound(soundInfo.url);
    if (!sound)
        return;
    if (soundInfo.channel)
        soundInfo.channel->cancelRepeats();

    // The channel makes the further plays itself: one begun on the end event would leave a gap in the music.
    const int repeats = std::max(soundInfo.loops, 1) - soundInfo.playedLoopCount - 1;
    const double position = soundInfo.isPause ? soundInfo.lastPosition : soundInfo.startTime;
    soundInfo.channel = sound->play(position, repeats, soundInfo.startTime);
    if (!soundInfo.channel)
        return;

    soundInfo.isPlaying = true;
    soundInfo.isPause = false;
    soundInfo.channel->addEventListener(SoundChannel::SOUND_COMPLETE, this, [this, id = soundInfo.id](Event& event) {
        onSimpleSoundComplete(id, event.target);
    });
    applyVolumeAndFades(soundInfo);
}

// With loops 3 the count goes 1, 2, 3 and the third end stops the sound; with 0 or 1 the first end
// does. A channel that is still playing has begun its next repeat and only needs its level and
// fades set anew. The event of a channel that has since been replaced is ignored.
void SoundManager::onSimpleSoundComplete(int id, const EventDispatcher* channel) {
    const auto soundInfo = findSimpleSound(id);
    if (!soundInfo || soundInfo->channel.get() != channel)
        return;
    if (++soundInfo->playedLoopCount >= soundInfo->loops)
        stopSimpleSound(id);
    else if (soundInfo->channel->isPlaying())
        applyVolumeAndFades(*soundInfo);
    else
        playSimpleSoundChannel(*soundInfo);
}

void SoundManager::stopSimpleSound(int id, int fadeOutDuration) {
    if (const auto removed = _simpleSoundDic.extract(id))
        stopSoundChannel(*removed.mapped(), fadeOutDuration);
}

void SoundManager::pauseSimpleSound(int id) {
    const auto soundInfo = findSimpleSound(id);
    if (!soundInfo)
        return;
    // The position is taken before the stop. The record keeps its count of plays, so a resume goes
    // on with the plays that are left.
    if (soundInfo->channel)
        soundInfo->lastPosition = toInt(soundInfo->channel->position());
    soundInfo->isPause = true;
    stopSoundChannel(*soundInfo, NO_FADE);
}

void SoundManager::resumeSimpleSound(int id) {
    if (const auto soundInfo = findSimpleSound(id))
        playSimpleSoundChannel(*soundInfo);
}

void SoundManager::setSimpleSoundVolume(int id, double volume, double panning) {
    if (const auto soundInfo = findSimpleSound(id))
        changeVolume(*soundInfo, volume, panning);
}

Ptr<SoundChannel> SoundManager::getSimpleSoundChannel(int id) const {
    const auto soundInfo = findSimpleSound(id);
    return soundInfo ? soundInfo->channel : nullptr;
}

bool SoundManager::isSimpleSoundPlaying(int id) const {
    const auto soundInfo = findSimpleSound(id);
    return soundInfo && soundInfo->isPlaying;
}

std::optional<std::string> SoundManager::getSimpleSoundUrl(int id) const {
    const auto soundInfo = findSimpleSound(id);
    if (!soundInfo || soundInfo->url.empty())
        return std::nullopt;
    return soundInfo->url;
}

Ptr<SimpleSoundItemInfo> SoundManager::findSimpleSound(int id) const {
    const auto found = _simpleSoundDic.find(id);
    return found == _simpleSoundDic.end() ? nullptr : found->second;
}

void SoundManager::stopSoundsByGroupType(std::string_view groupType, int fadeOutDuration) {
    // stopSimpleSound erases from the table, so this loop runs over a copy. Stopped complex sounds
    // stay registered, so the next loop needs none.
    for (const auto simpleSounds = _simpleSoundDic; const auto& [id, soundInfo] : simpleSounds)
        if (soundInfo->groupType == groupType)
            stopSimpleSound(id, fadeOutDuration);
    for (const auto& [id, sound] : _complexSoundDic)
        if (sound->groupType == groupType)
            stopComplexSound(id, fadeOutDuration);
}

void SoundManager::stopAllSounds(int fadeOutDuration) {
    while (!_simpleSoundDic.empty())
        stopSimpleSound(_simpleSoundDic.begin()->first, fadeOutDuration);
    for (const auto& [id, sound] : _complexSoundDic)
        stopComplexSound(id, fadeOutDuration);
}

void SoundManager::pauseAllSounds() {
    for (const auto& [id, soundInfo] : _simpleSoundDic)
        pauseSimpleSound(id);
    for (const auto& [id, sound] : _complexSoundDic)
        pauseComplexSound(id);
}

// Sounds that are not paused are passed over, because resuming a simple one would start a further
// play. Those paused one by one earlier are resumed too.
void SoundManager::resumeAllSounds() {
    for (const auto& [id, soundInfo] : _simpleSoundDic)
        if (soundInfo->isPause)
            resumeSimpleSound(id);
    for (const auto& [id, sound] : _complexSoundDic)
        if (sound->isPause)
            resumeComplexSound(id);
}

} // namespace boxcar
