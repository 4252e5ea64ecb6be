#pragma once

#include "base/EventDispatcher.hpp"
#include "sound/ComplexSound.hpp"

#include <optional>
#include <set>

namespace boxcar {

class Sound;

/// The sound engine. It plays simple sounds (one file, once or several times) and complex sounds (playlists).
/// A channel's level is its sound's volume times the ratio of its group, or 0 while the engine is muted.
/// Times are in milliseconds, and fades and pauses run in real time.
class SoundManager final : public EventDispatcher {
public:
    static constexpr double KEEP_PANNING = -2;

    static SoundManager& instance();

    /// Put before every URL that is loaded.
    std::string assetPath;

    /// There is nothing to prepare: the device opens with the first sound.
    void init() {}

    /// Does nothing for a URL that is in the sound table, even one that failed.
    void loadSound(std::string_view url);
    /// Drops the file from the sound table. What plays it finishes its current play.
    void removeSound(std::string_view url);

    // Simple sounds. An id that names none, such as 0 or that of a sound that has ended, is ignored.

    /// Plays a file given to `loadSound`, `loops` times in all, each from `startTime`. Returns the new id, also when
    /// the sound cannot start.
    int playSimpleSound(std::string_view url, int startTime = 0, int loops = 0, std::string_view groupType = {},
                        int fadeInDuration = NO_FADE, int fadeOutDuration = NO_FADE);
    /// The id is forgotten at once, even while the sound fades out.
    void stopSimpleSound(int id, int fadeOutDuration = NO_FADE);
    void pauseSimpleSound(int id);
    /// A sound that is not paused starts a further play.
    void resumeSimpleSound(int id);
    void setSimpleSoundVolume(int id, double volume, double panning = KEEP_PANNING);
    Ptr<SoundChannel> getSimpleSoundChannel(int id) const;
    bool isSimpleSoundPlaying(int id) const;
    std::optional<std::string> getSimpleSoundUrl(int id) const;

    // Complex sounds. The caller loads their files. Unless said otherwise, an id that names nothing throws.

    /// Registers a template under its id, replacing any other of that id.
    void createComplexSoundProperty(ComplexSoundProperty property);
    void removeComplexSoundProperty(const std::string& propertyId);
    /// Null, with a warning, when the id is in use.
    Ptr<ComplexSound> createComplexSound(const std::string& complexSoundId, const std::string& soundPropertyId,
                                         std::string_view groupType = {});
    bool hasComplexSound(const std::string& complexSoundId) const;
    /// Starts the playlist, or moves it on to its next item.
    void playComplexSound(const std::string& complexSoundId);
    /// Only a playlist with `autoTransition` pauses.
    void pauseComplexSound(const std::string& complexSoundId);
    void resumeComplexSound(const std::string& complexSoundId);
    void stopComplexSound(const std::string& complexSoundId, int fadeOutDuration = NO_FADE);
    void setComplexSoundVolume(const std::string& complexSoundId, double volume, double panning = KEEP_PANNING);
    /// Warns of an unknown id or URL.
    void setComplexSoundItemVolume(const std::string& url, const std::string& complexSoundId, double volume,
                                   double panning = KEEP_PANNING);
    /// Stays true after the last pass, until the playlist is stopped.
    bool isComplexSoundPlaying(const std::string& complexSoundId) const;
    void removeComplexSound(const std::string& complexSoundId);

    // Sounds of both kinds

    void setVolumesByGroup(std::string_view groupType, double groupVolumeRatio);
    void stopSoundsByGroupType(std::string_view groupType, int fadeOutDuration = NO_FADE);
    void stopAllSounds(int fadeOutDuration = NO_FADE);
    void pauseAllSounds();
    void resumeAllSounds();
    /// Muted sounds run on in silence.
    void setMute(bool mute);
    bool isMute() const { return _isMute; }

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    Sound* findSound(std::string_view url) const;
    void onSoundLoadedComplete(const std::string& url);
    void onSoundLoadedFailed(const std::string& url, const std::string& errorText);

    Ptr<SimpleSoundItemInfo> findSimpleSound(int id) const;
    void playSimpleSoundChannel(SimpleSoundItemInfo& soundInfo);
    void onSimpleSoundComplete(int id, const EventDispatcher* channel);

    // SoundManagerLevels.cpp
    double groupRatio(std::string_view groupType) const;
    void setVolume(const BaseSoundItemInfo& soundInfo, double volume) const;
    void changeVolume(BaseSoundItemInfo& soundInfo, double volume, double panning);
    void applyVolumeAndFades(BaseSoundItemInfo& soundInfo);
    void fadeControl(BaseSoundItemInfo& soundInfo);
    void startFadeOut(BaseSoundItemInfo& soundInfo, double timeLeft);
    void onFadeOutFinish(BaseSoundItemInfo& soundInfo) const;
    void startFadeIn(BaseSoundItemInfo& soundInfo, double timePlayed);
    void stopSoundChannel(BaseSoundItemInfo& soundInfo, int fadeOutDuration);
    void startStopFade(BaseSoundItemInfo& soundInfo, int fadeOutDuration);
    Ptr<Tween> fade(Owner owner, SoundChannel& channel, double level, double duration, double delay,
                    std::function<void()> onComplete);

    // SoundManagerPlaylists.cpp
    ComplexSound& complexSound(const std::string& complexSoundId) const;
    bool hasFailed(const ComplexSoundItemInfo& item) const { return _failedSoundsDic.contains(item.url); }
    void playComplexSoundIntervalHandler(ComplexSound& sound);
    void playComplexSoundItem(ComplexSoundItemInfo& soundInfo, bool isResumePlaying);
    void onComplexSoundItemCompleteHandler(const ComplexSoundItemInfo& soundInfo, const EventDispatcher* channel);
    void checkComplexSoundAfterLoading(const std::string& url);

    int _simpleSoundIdCount = 0;
    bool _isMute = false;
    std::map<int, Ptr<SimpleSoundItemInfo>> _simpleSoundDic;
    ByName<Ptr<ComplexSound>> _complexSoundDic;
    /// The sound table, by URL without `assetPath`.
    ByName<Ptr<Sound>> _soundsDic;
    ByName<ComplexSoundProperty> _complexSoundPropertiesDic;
    std::set<std::string> _failedSoundsDic;
    ByName<double> _groupVolumeDic;
};

} // namespace boxcar
