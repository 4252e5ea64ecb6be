#include "platform/audio/Limiter.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace boxcar::test {
namespace {

using Frames = std::vector<AudioFrame>;

/// The highest point of either side as a converter draws it: eight points between two samples, each placed by a
/// long windowed sinc.
float truePeak(const Frames& frames) {
    constexpr int POINTS = 8;
    constexpr int REACH = 32;
    float peak = 0;
    for (std::size_t at = 0; at + 1 < frames.size(); ++at)
        for (int point = 0; point < POINTS; ++point)
            for (float AudioFrame::*side : {&AudioFrame::left, &AudioFrame::right}) {
                double value = 0;
                for (int tap = -REACH + 1; tap <= REACH; ++tap) {
                    const auto index = static_cast<std::ptrdiff_t>(at) + tap;
                    if (index < 0 || index >= std::ssize(frames))
                        continue;
                    const double distance = static_cast<double>(point) / POINTS - tap;
                    const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * distance / (REACH + 1));
                    const double sinc =
                        distance == 0 ? 1 : std::sin(std::numbers::pi * distance) / (std::numbers::pi * distance);
                    value += frames[static_cast<std::size_t>(index)].*side * sinc * window;
                }
                peak = std::max(peak, static_cast<float>(std::abs(value)));
            }
    return peak;
}

/// What it holds back comes out with the silence after.
Frames limited(Frames frames, Limiter& limiter) {
    frames.resize(frames.size() + Limiter::DELAY_FRAMES);
    limiter.process(frames);
    return frames;
}

/// A tone of a quarter of the sample rate, whose samples fall halfway between its crests: they show 3 dB less than
/// it reaches.
Frames betweenTheSamples(float amplitude, int count) {
    Frames tone(count);
    for (int at = 0; at < count; ++at) {
        const auto value = static_cast<float>(amplitude * std::sin(std::numbers::pi / 2 * at + std::numbers::pi / 4));
        tone[at] = {value, -value};
    }
    return tone;
}

/// Noise of both sides, as loud as `deviation`, up to 15 kHz: the game's files hold little above that.
Frames noise(std::size_t count, float deviation, std::mt19937& random) {
    constexpr int REACH = 24;
    constexpr double CUTOFF = 15000.0 / SAMPLE_RATE;
    std::normal_distribution<float> draw(0, deviation);
    Frames white(count + 2 * REACH);
    for (auto& frame : white)
        frame = {draw(random), draw(random)};
    Frames filtered(count);
    for (std::size_t at = 0; at < count; ++at)
        for (int tap = -REACH; tap <= REACH; ++tap) {
            const double x = 2 * std::numbers::pi * CUTOFF * tap;
            const double weight = 2 * CUTOFF * (tap == 0 ? 1 : std::sin(x) / x) *
                                  (0.5 + 0.5 * std::cos(std::numbers::pi * tap / (REACH + 1)));
            const AudioFrame& in = white[at + REACH + tap];
            filtered[at].left += static_cast<float>(weight * in.left);
            filtered[at].right += static_cast<float>(weight * in.right);
        }
    return filtered;
}

TEST(LimiterTest, PassesAQuietSoundAsItIsOneMillisecondLater) {
    const Frames quiet = betweenTheSamples(Limiter::THRESHOLD * 0.95f, 4800);
    Limiter limiter;
    const Frames heard = limited(quiet, limiter);
    for (std::size_t at = 0; at < quiet.size(); ++at) {
        ASSERT_EQ(heard[at + Limiter::DELAY_FRAMES].left, quiet[at].left) << at;
        ASSERT_EQ(heard[at + Limiter::DELAY_FRAMES].right, quiet[at].right) << at;
    }
    EXPECT_EQ(Limiter::DELAY_FRAMES, SAMPLE_RATE / 1000);
}

TEST(LimiterTest, HoldsWhatLiesBetweenTheSamplesUnderTheCeiling) {
    // Every sample under the threshold, yet the tone reaches full scale between them.
    const Frames crests = betweenTheSamples(1, 4800);
    EXPECT_LT(std::abs(crests[0].left), Limiter::THRESHOLD);
    EXPECT_GT(truePeak(crests), 0.99f);

    // Noise as loud as a full mix at full volume, and a burst out of silence, which the gain must meet already down.
    std::mt19937 random(7);
    const Frames loud = noise(9600, 0.4f, random);
    Frames burst(2400);
    std::ranges::copy(noise(2400, 0.8f, random), std::back_inserter(burst));

    for (const auto& [name, sound] : {std::pair{"crests", &crests}, {"noise", &loud}, {"burst", &burst}}) {
        Limiter limiter;
        const Frames heard = limited(*sound, limiter);
        EXPECT_LE(truePeak(heard), Limiter::CEILING * 1.02f) << name;
        EXPECT_LT(limiter.lowestGain(), 1) << name;
    }
}

} // namespace
} // namespace boxcar::test
