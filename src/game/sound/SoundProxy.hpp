#pragma once

#include "platform/mvc/Proxy.hpp"

#include <limits>

namespace boxcar {

struct SoundProxyDataVO {
    /// Until start-up applies the stored options. It plays as silence.
    static constexpr double UNSET = std::numeric_limits<double>::quiet_NaN();

    double backgroundVolume = UNSET;
    double effectsVolume = UNSET;
    double voicesVolume = UNSET;
    /// The sound engine's id of the track started last; 0 for none.
    int backgroundSoundId = 0;
    /// Whether audio from outside the app is playing.
    bool isBackgroundSoundActive = false;
    /// The engine's mute from before that audio began.
    bool isMutedPreviously = false;
};

/// The user's three volumes (0..1) and the running background track.
class SoundProxy final : public Proxy {
public:
    static constexpr std::string_view NAME = "SoundProxy";

    SoundProxy() : Proxy(NAME) {}

    const SoundProxyDataVO& proxyData() const { return _data; }

    int getBackgroundSoundId() const { return _data.backgroundSoundId; }
    void setBackgroundSoundId(int id) { _data.backgroundSoundId = id; }
    double getBackgroundVolume() const { return _data.backgroundVolume; }
    void setBackgroundVolume(double volume) { _data.backgroundVolume = volume; }
    double getEffectsVolume() const { return _data.effectsVolume; }
    void setEffectsVolume(double volume) { _data.effectsVolume = volume; }
    double getVoicesVolume() const { return _data.voicesVolume; }
    void setVoicesVolume(double volume) { _data.voicesVolume = volume; }

    /// Mutes the engine while audio from outside the app plays, and then restores its earlier state.
    void setIsBackgroundSoundActive(bool value);
    bool isBackgroundSoundActive() const { return _data.isBackgroundSoundActive; }
    /// Ignored while audio from outside the app plays.
    void setMute(bool value);

private:
    SoundProxyDataVO _data;
};

} // namespace boxcar
