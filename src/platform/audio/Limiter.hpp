#pragma once

#include "platform/audio/AudioFormat.hpp"

#include <array>
#include <atomic>
#include <span>

namespace boxcar {

/// Keeps the sum of the channels under full scale however loud they are set, between the samples too: it looks at
/// the sound as a converter will draw it, four points to a sample. Below `THRESHOLD` it passes every sample as it
/// is; above, it lowers both sides alike and bends the peak softly toward `CEILING`, which it does not pass. It holds
/// the sound back by `DELAY_FRAMES`, over which the gain glides down before a peak, and gives it back slowly after.
/// An infinite sum, which no gain brings down, comes out at full scale.
class Limiter {
public:
    /// -2.5 dBTP: above the loudest peak of the game at its default volumes.
    static constexpr float THRESHOLD = 0.75f;
    /// -2 dBTP, half a dB inside the bound of -1.5 dBTP that the game keeps, for what the gain's glide adds.
    static constexpr float CEILING = 0.794f;
    /// Points on either side that place one between two samples.
    static constexpr int REACH = 16;
    /// The frames over which the gain glides down to a peak.
    static constexpr int GLIDE = 32;
    /// 1 ms.
    static constexpr int DELAY_FRAMES = REACH + GLIDE;

    Limiter();

    void process(std::span<AudioFrame> frames);

    /// The lowest gain applied so far: 1 while the limiter has let everything through untouched.
    float lowestGain() const { return _lowestGain; }

private:
    /// A power of two above every reach back.
    static constexpr int HISTORY = 64;
    static_assert(HISTORY > DELAY_FRAMES && HISTORY >= 2 * REACH);

    float process(AudioFrame& frame);
    /// Passes the quiet frames at the start of `frames` while nothing is being lowered, as `process` would, and
    /// tells how many.
    std::size_t passQuietRun(std::span<AudioFrame> frames);
    void admit(const AudioFrame& frame);
    /// The highest point between the frame `REACH` back and the one after it, on either side.
    float peakBetween() const;
    const AudioFrame& input(int back) const { return _input[(_newest - back) & (HISTORY - 1)]; }

    std::array<AudioFrame, HISTORY> _input{};
    int _newest = 0;
    float _lastPeak = 0;
    /// The gain that each of the last frames allows, newest last; then the lowest of those, as it comes back.
    std::array<double, GLIDE + 1> _allowed{};
    std::array<double, GLIDE + 1> _held{};
    int _slot = 0;
    double _lastHeld = 1;
    /// How many of the frames that `peakBetween` looks at are loud enough that a point between them might pass the
    /// threshold; while none is, it need not look.
    int _loudFrames = 0;
    /// How many frames in a row have let the gain be 1, up to `GLIDE`: then every gain held is 1.
    int _framesAtOne = 0;
    std::atomic<float> _lowestGain = 1;
};

} // namespace boxcar
