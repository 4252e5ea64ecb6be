#pragma once

#include "base/Object.hpp"
#include "platform/audio/AudioDevice.hpp"
#include "platform/audio/Limiter.hpp"

#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace boxcar {

class Playhead;
class SoundChannel;

/// Sums the playing channels. A sound device pulls the sum at its own pace. Without one, and when headless, the
/// runtime's turns move the channels on instead, so that sounds take their time and end just the same.
class Mixer final : public Object {
public:
    static constexpr std::size_t MAX_CHANNELS = 32;

    /// Opens the device on first use, which keeps it out of the launch.
    static Mixer& instance();
    Mixer();

    /// Null when all channels are taken.
    Ptr<SoundChannel> start(Ptr<Playhead> playhead);
    std::size_t playingCount() const;
    bool hasDevice() const { return _device && _device->isOpen(); }

    /// While there is no device, hands `listener` what one would have played in each turn.
    void setListener(std::function<void(std::span<const AudioFrame>)> listener) { _listener = std::move(listener); }
    const Limiter& limiter() const { return _limiter; }

private:
    void onTurn(double seconds);
    void publishPlayheads();
    void advanceWithoutDevice(double seconds);
    void mix(std::span<AudioFrame> output);

    std::vector<Ptr<SoundChannel>> _channels;
    std::function<void(std::span<const AudioFrame>)> _listener;
    /// The fraction of a frame that the turns so far have left over.
    double _framesOwed = 0;

    std::mutex _playheadsMutex;
    std::vector<Ptr<Playhead>> _playheads;
    Limiter _limiter;
    /// Last, so that the audio thread ends before anything that it uses.
    std::optional<AudioDevice> _device;
};

} // namespace boxcar
