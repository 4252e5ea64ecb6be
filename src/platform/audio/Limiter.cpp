#include "platform/audio/Limiter.hpp"

#include <algorithm>
#include <cmath>

namespace boxcar {

namespace {

/// The gain comes back over about 150 ms, slowly enough that the lowering itself is not heard.
const double RELEASE_STEP = 1 - std::exp(-1 / (0.15 * SAMPLE_RATE));

/// The level that a peak of `peak` leaves: itself up to the threshold, then a curve that bends toward the ceiling.
float shaped(float peak) {
    constexpr float RANGE = Limiter::CEILING - Limiter::THRESHOLD;
    return peak <= Limiter::THRESHOLD ? peak
                                      : Limiter::THRESHOLD + RANGE * std::tanh((peak - Limiter::THRESHOLD) / RANGE);
}

/// Where the release would creep on for ever, it ends.
constexpr double ALMOST_ONE = 0.99999;

} // namespace

void Limiter::process(std::span<AudioFrame> frames) {
    float lowest = _lowestGain;
    for (AudioFrame& frame : frames) {
        const float peak = std::max(std::abs(frame.left), std::abs(frame.right));
        if (!std::isfinite(peak))
            continue;
        const double wanted = peak <= THRESHOLD ? 1 : shaped(peak) / peak;
        // Never above what this sample wants, so a peak is held under the ceiling from its first sample.
        _gain = std::min(wanted, _gain > ALMOST_ONE ? 1 : _gain + (1 - _gain) * RELEASE_STEP);
        if (_gain < 1) {
            const auto gain = static_cast<float>(_gain);
            frame = {frame.left * gain, frame.right * gain};
            lowest = std::min(lowest, gain);
        }
    }
    _lowestGain = lowest;
}

} // namespace boxcar
