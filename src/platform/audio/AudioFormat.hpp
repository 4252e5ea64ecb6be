#pragma once

#include <cstdint>

namespace boxcar {

/// The rate of the output and of every sound file, so that nothing is resampled on the way.
inline constexpr int SAMPLE_RATE = 48000;

/// One instant of output; full scale is -1..1.
struct AudioFrame {
    float left = 0;
    float right = 0;
};

constexpr double framesToMilliseconds(std::int64_t frames) {
    return static_cast<double>(frames) * 1000 / SAMPLE_RATE;
}

} // namespace boxcar
