#pragma once

#include "platform/audio/AudioFormat.hpp"

#include <atomic>
#include <span>

namespace boxcar {

/// Keeps the sum of the channels under full scale however loud they are set, so that nothing is ever clamped. Below
/// `THRESHOLD` it passes every sample as it is; above, it lowers both sides alike, at once for a rising peak and
/// slowly afterwards, and bends the peak softly toward `CEILING`, which it never passes. It adds no delay.
class Limiter {
public:
    /// -2.5 dBFS: above the loudest peak of the game at its default volumes.
    static constexpr float THRESHOLD = 0.75f;
    /// -1.5 dBFS, which leaves room for what lies between two samples under -1 dBTP.
    static constexpr float CEILING = 0.84f;

    void process(std::span<AudioFrame> frames);

    /// The lowest gain applied so far: 1 while the limiter has let everything through untouched.
    float lowestGain() const { return _lowestGain; }

private:
    double _gain = 1;
    std::atomic<float> _lowestGain = 1;
};

} // namespace boxcar
