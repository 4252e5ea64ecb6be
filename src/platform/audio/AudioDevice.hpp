#pragma once

#include "platform/audio/AudioFormat.hpp"

#include <functional>
#include <span>

namespace boxcar {

/// The system's sound output, if there is one.
class AudioDevice {
public:
    using Source = std::function<void(std::span<AudioFrame>)>;

    /// `source` fills each buffer, on the audio thread, for as long as this object lives.
    explicit AudioDevice(Source source);
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    bool isOpen() const { return _isOpen; }

private:
    Source _source;
    bool _isOpen;
};

} // namespace boxcar
