#pragma once

#include "platform/audio/AudioFormat.hpp"

#include <functional>
#include <memory>
#include <span>

namespace boxcar {

class SoundServerStream;

/// The system's sound output, if there is one: a desktop's sound server through a stream of our own, or else the
/// device that SDL finds. `BOXCAR_SOUND_OUTPUT=sdl` leaves the server to SDL too, as before the stream of our own.
class AudioDevice {
public:
    using Source = std::function<void(std::span<AudioFrame>)>;

    /// 43 ms: a card's sound still comes with the card, a busy machine has time to fill the buffer, and the sound's
    /// thread wakes half as often as with 21 ms, which at rest was a third of its cost.
    static constexpr int BUFFER_FRAMES = 2048;

    /// `source` fills each buffer, on the audio thread, for as long as this object lives.
    explicit AudioDevice(Source source);
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    /// False where there is no output, or once the sound server has gone away.
    bool isOpen() const;

private:
    Source _source;
    std::unique_ptr<SoundServerStream> _stream;
    bool _isSdlOpen = false;
};

} // namespace boxcar
