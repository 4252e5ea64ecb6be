// Complex sounds: playlists of files.

#include "sound/SoundManager.hpp"

#include "log/Logger.hpp"
#include "platform/animation/Juggler.hpp"
#include "platform/audio/Sound.hpp"
#include "platform/runtime/Runtime.hpp"

namespace boxcar {

namespace {

// Copies the template's values into the item, whose volume and panning can then change on their
// own. complexSoundId is the way back to the playlist when the item ends.
Ptr<ComplexSoundItemInfo> makeItem(const ComplexSound& sound, const std::string& url) {
    auto item = create<ComplexSoundItemInfo>();
    item->complexSoundId = sound.id;
    item->groupType = sound.groupType;
    item->url = url;
    item->fadeInDuration = sound.property.fadeInDuration;
    item->fadeOutDuration = sound.property.fadeOutDuration;
    item->startTime = sound.property.startTime;
    item->panning = sound.property.panning;
    return item;
}

/// Rounding makes the first and the last of the remaining items half as likely as the others.
void shufflePlayList(ComplexSound& sound) {
    std::vector<Ptr<ComplexSoundItemInfo>> remaining;
    for (const auto& [url, item] : sound.property.itemsDic)
        remaining.push_back(item);

    sound.playList.clear();
    while (!remaining.empty()) {
        const double draw = Runtime::instance().random().next();
        // With 4 items left, a draw of 0.5 gives 0.5 * 3 = 1.5, rounded to 2, the third item. A
        // single item left gives 0 whatever the draw.
        const auto picked = remaining.begin() + toInt(roundHalfUp(draw * static_cast<double>(remaining.size() - 1)));
        sound.playList.push_back(*picked);
        remaining.erase(picked);
    }
}

/// Returns false when the last pass is over.
bool moveToNextItem(ComplexSound& sound) {
    if (!sound.currentItem()) {
        if (sound.property.shuffleMode)
            shufflePlayList(sound);
        sound.isPlaying = true;
        sound.isPause = false;
    } else if (sound.currentSoundIndex + 1 == std::ssize(sound.playList)) {
        // NO_ITEM is -1, so the increment below lands on item 0. With loops 2 the end of the first
        // pass counts 1 and the list goes round again; the end of the second counts 2 and returns
        // false, leaving no current item. Without autoTransition nothing is counted and the list
        // can go round without end.
        sound.currentSoundIndex = ComplexSound::NO_ITEM;
        if (sound.property.autoTransition && ++sound.playedLoopCount >= sound.property.loops)
            return false;
    }
    ++sound.currentSoundIndex;
    return true;
}

int waitBeforeItem(const ComplexSound& sound) {
    const ComplexSoundProperty& property = sound.property;
    // Passes are counted only under autoTransition, so a playlist without it has startingDelay
    // before its first item each time round.
    if (sound.playedLoopCount == 0 && sound.currentSoundIndex == 0)
        return property.startingDelay;
    // With a transitionDelay of 1000 and a transitionMaxDelay of 3000 this is 1000 plus a number
    // below 2000.
    return property.transitionDelay +
           Runtime::instance().random().below(property.transitionMaxDelay - property.transitionDelay);
}

/// Returns whether one was pending.
bool cancelTransition(ComplexSound& sound) {
    // The field is emptied as well, because a pause uses it to tell a waiting item from one that
    // has begun.
    const auto timer = std::exchange(sound.transitionIntervalId, {});
    if (timer)
        timer->cancel();
    return timer != nullptr;
}

} // namespace

void SoundManager::createComplexSoundProperty(ComplexSoundProperty property) {
    const std::string id = property.id;
    _complexSoundPropertiesDic[id] = std::move(property);
}

void SoundManager::removeComplexSoundProperty(const std::string& propertyId) {
    _complexSoundPropertiesDic.erase(propertyId);
}

Ptr<ComplexSound> SoundManager::createComplexSound(const std::string& complexSoundId,
                                                   const std::string& soundPropertyId, std::string_view groupType) {
    if (hasComplexSound(complexSoundId)) {
        Logger::log(
            Logger::WARNING_LOG, this,
            " complexSoundId is already exists, you need to set a unique id to create new one, complexSoundId: " +
                complexSoundId,
            "createComplexSound");
        return nullptr;
    }
    // Checked before the new entry is made, so a failure leaves nothing registered under
    // complexSoundId.
    if (!_complexSoundPropertiesDic.contains(soundPropertyId))
        throwMissing(typeid(ComplexSoundProperty), soundPropertyId);

    const auto sound = _complexSoundDic[complexSoundId] = create<ComplexSound>();
    sound->id = complexSoundId;
    sound->groupType = groupType;
    // A copy, so replacing or removing the template later does not touch this playlist. makeItem
    // reads the id, the group and the property, so all three are set before the loop.
    sound->property = _complexSoundPropertiesDic.at(soundPropertyId);
    for (const std::string& url : sound->property.sounds)
        sound->property.itemsDic[url] = sound->playList.emplace_back(makeItem(*sound, url));
    return sound;
}

bool SoundManager::hasComplexSound(const std::string& complexSoundId) const {
    return _complexSoundDic.contains(complexSoundId);
}

ComplexSound& SoundManager::complexSound(const std::string& complexSoundId) const {
    if (!hasComplexSound(complexSoundId))
        throwMissing(typeid(ComplexSound), complexSoundId);
    return *_complexSoundDic.at(complexSoundId);
}

// This is also the step from one item to the next, taken when an item ends or its file fails. It
// only picks the item and sets the timer; playComplexSoundIntervalHandler starts the sound, even
// when the wait is 0.
void SoundManager::playComplexSound(const std::string& complexSoundId) {
    ComplexSound& sound = complexSound(complexSoundId);
    // True for an empty playlist as well, in which moveToNextItem would find no item. One usable
    // file is also what ends the loop below when passes are not counted.
    if (std::ranges::all_of(sound.playList, [this](const auto& item) { return hasFailed(*item); })) {
        Logger::log(Logger::WARNING_LOG, this,
                    "Add some sounds into group property to play, complexSoundId : " + complexSoundId,
                    "playComplexSound");
        return;
    }

    // A call during a wait would otherwise leave two timers running.
    cancelTransition(sound);
    do {
        if (!moveToNextItem(sound))
            return;
    } while (hasFailed(*sound.currentItem()));
    sound.transitionIntervalId = ticker().delayCall(&sound, waitBeforeItem(sound) / 1000.0,
                                                    [this, &sound] { playComplexSoundIntervalHandler(sound); });
}

void SoundManager::playComplexSoundIntervalHandler(ComplexSound& sound) {
    cancelTransition(sound);
    ComplexSoundItemInfo& item = require(sound.currentItem());
    // Nothing clears the flag when an item ends, so from the second pass on playComplexSoundItem
    // would take the item for one that is playing and return.
    item.isPlaying = false;
    playComplexSoundItem(item, false);
}

void SoundManager::playComplexSoundItem(ComplexSoundItemInfo& soundInfo, bool isResumePlaying) {
    // A file that failed during the wait, or during a pause, gets no channel whose end would move the playlist on.
    if (hasFailed(soundInfo))
        return playComplexSound(soundInfo.complexSoundId);
    // The flag is set even if no channel can be had, so checkComplexSoundAfterLoading can still
    // move on from this item when its load fails.
    if (std::exchange(soundInfo.isPlaying, true))
        return;
    const Sound* const file = findSound(soundInfo.url);
    soundInfo.channel = file ? file->play(isResumePlaying ? soundInfo.lastPosition : soundInfo.startTime) : nullptr;
    if (!soundInfo.channel)
        return;
    soundInfo.channel->addEventListener(SoundChannel::SOUND_COMPLETE, &soundInfo, [this, &soundInfo](Event& event) {
        onComplexSoundItemCompleteHandler(soundInfo, event.target);
    });
    applyVolumeAndFades(soundInfo);
}

void SoundManager::onComplexSoundItemCompleteHandler(const ComplexSoundItemInfo& soundInfo,
                                                     const EventDispatcher* channel) {
    // An item that reaches its end while it fades to a stop must not start the playlist again.
    if (!soundInfo.isPlaying || !hasComplexSound(soundInfo.complexSoundId))
        return;
    const ComplexSoundProperty& property = complexSound(soundInfo.complexSoundId).property;
    // Only the item's latest channel counts; the end of an earlier one is ignored.
    if (property.autoTransition && property.itemsDic.at(soundInfo.url)->channel.get() == channel)
        playComplexSound(soundInfo.complexSoundId);
}

// Only a current item that has begun needs this. One that is still waiting is checked when its
// timer fires, and one further on is skipped when its turn comes.
void SoundManager::checkComplexSoundAfterLoading(const std::string& url) {
    for (const auto& [id, sound] : _complexSoundDic)
        if (const auto* const item = sound->currentItem(); item && item->url == url && item->isPlaying)
            playComplexSound(id);
}

void SoundManager::pauseComplexSound(const std::string& complexSoundId) {
    ComplexSound& sound = complexSound(complexSoundId);
    ComplexSoundItemInfo* const item = sound.currentItem();
    if (!sound.property.autoTransition || !item || !sound.isPlaying)
        return;

    // An item that is still waiting has only the channel of an earlier pass, which stands at the end of the file.
    const bool wasWaiting = cancelTransition(sound);
    // Read before the stop. An item that was waiting is resumed from startTime, without the rest
    // of its wait.
    item->lastPosition = toInt(item->channel && !wasWaiting ? item->channel->position() : item->startTime);
    // This also clears the item's isPlaying, without which a resume would return before it started
    // a channel. currentSoundIndex stays, so the resume finds the item.
    stopSoundChannel(*item, NO_FADE);
    sound.isPause = true;
    sound.isPlaying = false;
}

void SoundManager::resumeComplexSound(const std::string& complexSoundId) {
    ComplexSound& sound = complexSound(complexSoundId);
    if (sound.isPlaying)
        return;
    if (!sound.currentItem()) {
        Logger::log(Logger::WARNING_LOG, this, " You must to play first, complexSoundId : " + complexSoundId,
                    "resumeComplexSound");
        return;
    }
    sound.isPlaying = true;
    sound.isPause = false;
    playComplexSoundItem(*sound.currentItem(), true);
}

void SoundManager::stopComplexSound(const std::string& complexSoundId, int fadeOutDuration) {
    ComplexSound& sound = complexSound(complexSoundId);
    cancelTransition(sound);
    // With the count and the index reset, the next playComplexSound is a fresh start, with
    // startingDelay and, in shuffleMode, a new order.
    sound.playedLoopCount = 0;
    sound.currentSoundIndex = ComplexSound::NO_ITEM;
    sound.isPlaying = false;
    // Not just the current item: an earlier one may still sound, since playComplexSound moves on
    // without stopping it.
    for (const auto& item : sound.playList)
        stopSoundChannel(*item, fadeOutDuration);
}

void SoundManager::setComplexSoundVolume(const std::string& complexSoundId, double volume, double panning) {
    for (const auto& item : complexSound(complexSoundId).playList)
        setComplexSoundItemVolume(item->url, complexSoundId, volume, panning);
}

void SoundManager::setComplexSoundItemVolume(const std::string& url, const std::string& complexSoundId, double volume,
                                             double panning) {
    const auto warn = [this](const std::string& message) {
        Logger::log(Logger::WARNING_LOG, this, message, "setComplexSoundItemVolume");
    };
    if (!hasComplexSound(complexSoundId))
        return warn(" there is no complex sound, complexSoundId : " + complexSoundId);
    const auto& items = complexSound(complexSoundId).property.itemsDic;
    if (!items.contains(url))
        return warn(" there is no sound item in complex sound, complexSoundId : " + complexSoundId +
                    " sound url : " + url);
    // The values stay in the item, so they also hold when it is played later.
    changeVolume(*items.at(url), volume, panning);
}

bool SoundManager::isComplexSoundPlaying(const std::string& complexSoundId) const {
    // The playlist's own flag, which is also true during the waits between items.
    return complexSound(complexSoundId).isPlaying;
}

void SoundManager::removeComplexSound(const std::string& complexSoundId) {
    // This throws for an unknown id, so the find below succeeds. It also cancels the timer, whose
    // callback holds a reference to the playlist.
    stopComplexSound(complexSoundId);
    _complexSoundDic.erase(_complexSoundDic.find(complexSoundId));
}

} // namespace boxcar
