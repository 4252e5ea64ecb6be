#include "platform/audio/Limiter.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <numbers>
#include <numeric>

namespace boxcar {

namespace {

constexpr int POINTS = 4;

/// The gain comes back over about 150 ms, slowly enough that the lowering itself is not heard.
const double RELEASE_STEP = 1 - std::exp(-1 / (0.15 * SAMPLE_RATE));

/// Where the release would creep on for ever, it ends.
constexpr double ALMOST_ONE = 0.99999;

/// For each of the three points between two samples, the weights of the `2 * REACH` samples around them: a sinc under
/// a Kaiser window.
using Weights = std::array<std::array<float, 2 * Limiter::REACH>, POINTS - 1>;

Weights makeWeights() {
    constexpr double BETA = 8;
    Weights weights{};
    for (int point = 1; point < POINTS; ++point)
        for (int tap = 0; tap < 2 * Limiter::REACH; ++tap) {
            // From the sample `REACH - 1` before the gap to the one `REACH` after it.
            const double distance = static_cast<double>(point) / POINTS - (tap - (Limiter::REACH - 1));
            const double x = std::numbers::pi * distance;
            const double ratio = distance / Limiter::REACH;
            const double window = std::cyl_bessel_i(0.0, BETA * std::sqrt(std::max(0.0, 1 - ratio * ratio))) /
                                  std::cyl_bessel_i(0.0, BETA);
            weights[point - 1][tap] = static_cast<float>(std::sin(x) / x * window);
        }
    return weights;
}

const Weights WEIGHTS = makeWeights();

/// While every sample around a gap stays at or under this, no point between them reaches the threshold, whatever the
/// signs: each is a sum of the samples by their weights. A thousandth below, for the rounding of that sum.
const float QUIET = [] {
    float mostWeight = 0;
    for (const auto& weights : WEIGHTS)
        mostWeight = std::max(mostWeight, std::transform_reduce(weights.begin(), weights.end(), 0.0f, std::plus{},
                                                                [](float weight) { return std::abs(weight); }));
    return Limiter::THRESHOLD / mostWeight / 1.001f;
}();

/// False for a sample that is not a number, which the whole reckoning must see.
bool isQuiet(const AudioFrame& frame) {
    return std::abs(frame.left) <= QUIET && std::abs(frame.right) <= QUIET;
}

/// A sample's bits without its sign. As a whole number they are above those of `QUIET` exactly where the sample is not
/// quiet, not a number included, and whole numbers are what the processor compares many at a time.
std::int32_t sizeBits(std::int32_t sample) {
    return sample & std::numeric_limits<std::int32_t>::max();
}

/// How many frames at the start of `frames` are quiet. It looks at a few at a time, all of them, which the processor
/// can do at once.
int quietCount(std::span<const AudioFrame> frames) {
    constexpr int STRIDE = 16;
    const std::int32_t quietBits = sizeBits(std::bit_cast<std::int32_t>(QUIET));
    const int size = static_cast<int>(frames.size());
    int count = 0;
    for (; count + STRIDE <= size; count += STRIDE) {
        std::array<std::int32_t, 2 * STRIDE> samples;
        std::memcpy(samples.data(), &frames[count], sizeof samples);
        std::int32_t loud = 0;
        for (const std::int32_t sample : samples)
            loud |= static_cast<std::int32_t>(sizeBits(sample) > quietBits);
        if (loud != 0)
            break;
    }
    while (count < size && isQuiet(frames[count]))
        ++count;
    return count;
}

/// Under full scale: a last guard for a sum that is no finite number, which no gain can bring down.
AudioFrame guarded(const AudioFrame& frame) {
    return {std::clamp(frame.left, -1.0f, 1.0f), std::clamp(frame.right, -1.0f, 1.0f)};
}

/// What a peak of `peak` may keep: all of it up to the threshold, then a curve that bends toward the ceiling.
double allowedGain(float peak) {
    if (!(peak > Limiter::THRESHOLD) || !std::isfinite(peak))
        return 1;
    constexpr float RANGE = Limiter::CEILING - Limiter::THRESHOLD;
    return (Limiter::THRESHOLD + RANGE * std::tanh((peak - Limiter::THRESHOLD) / RANGE)) / peak;
}

} // namespace

Limiter::Limiter() {
    _allowed.fill(1);
    _held.fill(1);
}

void Limiter::process(std::span<AudioFrame> frames) {
    float lowest = _lowestGain;
    while (!frames.empty()) {
        frames = frames.subspan(passQuietRun(frames));
        if (frames.empty())
            break;
        lowest = std::min(lowest, process(frames.front()));
        frames = frames.subspan(1);
    }
    _lowestGain = lowest;
}

std::size_t Limiter::passQuietRun(std::span<AudioFrame> frames) {
    // At rest every frame of the window is quiet, every gain held is 1 and the last peak allows all: then a quiet
    // frame leaves all of that as it is, and comes out as it went in, `DELAY_FRAMES` later.
    if (_loudFrames != 0 || _framesAtOne != GLIDE || allowedGain(std::max(0.0f, _lastPeak)) != 1)
        return 0;
    const int count = quietCount(frames);
    if (count == 0)
        return 0;
    // What the history keeps of the run is put aside before the run is moved on, and what comes out first is read
    // from the history before it takes the run.
    std::array<AudioFrame, HISTORY> kept;
    const int keptCount = std::min(count, HISTORY);
    std::copy_n(frames.begin() + (count - keptCount), keptCount, kept.begin());
    if (count > DELAY_FRAMES)
        std::copy_backward(frames.begin(), frames.begin() + (count - DELAY_FRAMES), frames.begin() + count);
    // The run itself is under full scale; what comes before it may be anything that went through at a gain of 1.
    for (int index = 0; index < std::min(count, DELAY_FRAMES); ++index)
        frames[index] = guarded(_input[(_newest - (DELAY_FRAMES - 1) + index) & (HISTORY - 1)]);
    for (int index = 0; index < keptCount; ++index)
        _input[(_newest + 1 + count - keptCount + index) & (HISTORY - 1)] = kept[index];
    _newest = (_newest + count) & (HISTORY - 1);

    _lastPeak = 0;
    _allowed.fill(1);
    _held.fill(1);
    _slot = (_slot + count) % (GLIDE + 1);
    return count;
}

void Limiter::admit(const AudioFrame& frame) {
    _newest = (_newest + 1) & (HISTORY - 1);
    _input[_newest] = frame;
    // In at the newest end of what `peakBetween` looks at, out at the oldest.
    _loudFrames += static_cast<int>(!isQuiet(frame)) - static_cast<int>(!isQuiet(input(2 * REACH)));
}

float Limiter::process(AudioFrame& frame) {
    admit(frame);

    // The gap after the frame `REACH` back, and the one before it: both lie next to that frame. Any peak at or under
    // the threshold allows the whole gain, so a quiet stretch needs no closer look.
    const float peak = _loudFrames > 0 ? peakBetween() : 0;
    const double allowed = allowedGain(std::max(peak, std::exchange(_lastPeak, peak)));
    if (allowed == 1 && _framesAtOne == GLIDE) {
        // Every gain allowed and held of late is 1, and so is their lowest and their average.
        _allowed[_slot] = 1;
        _held[_slot] = 1;
        _slot = (_slot + 1) % (GLIDE + 1);
        frame = guarded(input(DELAY_FRAMES));
        return 1;
    }

    // Held at the lowest of the last frames' gains, it has reached each of them when that frame is played...
    _allowed[_slot] = allowed;
    const double lowest = *std::ranges::min_element(_allowed);
    _lastHeld = std::min(lowest, _lastHeld > ALMOST_ONE ? 1 : _lastHeld + (1 - _lastHeld) * RELEASE_STEP);
    _held[_slot] = _lastHeld;
    _slot = (_slot + 1) % (GLIDE + 1);
    _framesAtOne = allowed == 1 && _lastHeld == 1 ? std::min(_framesAtOne + 1, GLIDE) : 0;
    // ...and the average of that over as many frames glides down in time.
    const double gain = std::accumulate(_held.begin(), _held.end(), 0.0) / (GLIDE + 1);

    const AudioFrame delayed = input(DELAY_FRAMES);
    if (gain >= 1) {
        frame = guarded(delayed);
        return 1;
    }
    const auto factor = static_cast<float>(gain);
    frame = guarded({delayed.left * factor, delayed.right * factor});
    return factor;
}

float Limiter::peakBetween() const {
    const AudioFrame& sample = input(REACH);
    float peak = std::max(std::abs(sample.left), std::abs(sample.right));
    for (const auto& weights : WEIGHTS) {
        AudioFrame point;
        for (int tap = 0; tap < 2 * REACH; ++tap) {
            // The oldest tap first.
            const AudioFrame& around = input(2 * REACH - 1 - tap);
            point.left += weights[tap] * around.left;
            point.right += weights[tap] * around.right;
        }
        peak = std::max({peak, std::abs(point.left), std::abs(point.right)});
    }
    return peak;
}

} // namespace boxcar
