#pragma once

#include "platform/audio/AudioFormat.hpp"

#include <span>
#include <string_view>
#include <vector>

namespace boxcar::test {

using Frames = std::vector<AudioFrame>;

/// Lets `milliseconds` pass in short turns of the runtime, and returns what the speakers would have played.
Frames record(int milliseconds);

/// A sound file of the application, straight from the decoder.
Frames decodeSound(std::string_view path);

/// The sound as the speakers play it when it starts with a recording: after the mixer's limiter has held it back.
Frames asHeard(Frames sound);
inline Frames heardSound(std::string_view path) {
    return asHeard(decodeSound(path));
}

/// The stretch between two times in milliseconds.
std::span<const AudioFrame> between(const Frames& frames, int from, int to);

/// The factor, per side, by which `heard` holds `original`.
AudioFrame levelOf(std::span<const AudioFrame> heard, std::span<const AudioFrame> original);

/// The largest difference between `heard` and `original` at `level`; with no original, the peak.
float deviation(std::span<const AudioFrame> heard, std::span<const AudioFrame> original = {}, float level = 1);

} // namespace boxcar::test
