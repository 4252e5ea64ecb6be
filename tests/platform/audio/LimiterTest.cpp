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

/// The same tone swelling in and out over 10 ms: a sudden start or end would ring above its crests, between the
/// samples.
Frames swellingTone(float amplitude, int count) {
    Frames tone = betweenTheSamples(amplitude, count);
    constexpr int SWELL = SAMPLE_RATE / 100;
    for (int at = 0; at < SWELL; ++at) {
        const auto factor = static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * at / SWELL));
        for (AudioFrame* frame : {&tone[at], &tone[count - 1 - at]})
            *frame = {frame->left * factor, frame->right * factor};
    }
    return tone;
}

/// Where that tone crests, read off its samples.
float crestOf(std::span<const AudioFrame> tone) {
    float highest = 0;
    for (const AudioFrame& frame : tone)
        highest = std::max({highest, std::abs(frame.left), std::abs(frame.right)});
    return highest * std::numbers::sqrt2_v<float>;
}

float fromDecibels(double decibels) {
    return static_cast<float>(std::pow(10, decibels / 20));
}

double toDecibels(float level) {
    return 20 * std::log10(level);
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

TEST(LimiterTest, LeavesAllUpToMinus2Point5DbtpAndBendsWhatIsLouderTowardMinus2) {
    // The tone's crest as it goes in, in dBTP, and where it is heard once the gain has settled: `untouched`, or
    // between two levels.
    struct Case {
        double in;
        double lowest;
        double highest;
    };
    constexpr double UNTOUCHED = 1;
    const Case cases[] = {
        {-12, UNTOUCHED, 0},
        {-2.51, UNTOUCHED, 0},
        // Above the threshold the crest is lowered, yet heard louder the louder it comes: the knee is soft.
        {-2.45, -2.5, -2.45},
        {-2.3, -2.45, -2.3},
        {-2.15, -2.3, -2.15},
        // However loud, it stays at -2 dBTP.
        {0, -2.01, -2},
        {6, -2.01, -2},
        {24, -2.01, -2}};
    double lastHeard = -100;
    for (const auto& [in, lowest, highest] : cases) {
        const Frames tone = swellingTone(fromDecibels(in), 9600);
        Limiter limiter;
        const Frames heard = limited(tone, limiter);
        const double crest = toDecibels(crestOf(std::span(heard).subspan(4800, 4800)));
        if (lowest == UNTOUCHED) {
            EXPECT_EQ(limiter.lowestGain(), 1) << in;
            for (std::size_t at = 0; at < tone.size(); ++at)
                ASSERT_EQ(heard[at + Limiter::DELAY_FRAMES].left, tone[at].left) << in << " at " << at;
            continue;
        }
        EXPECT_GT(crest, lowest) << in;
        EXPECT_LE(crest, highest) << in;
        EXPECT_LT(crest, toDecibels(crestOf(std::span(tone).subspan(4800 - Limiter::DELAY_FRAMES, 4800)))) << in;
        EXPECT_GE(crest, lastHeard) << in;
        lastHeard = crest;
    }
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
    // A lone sample, at full scale and as loud as many channels, on one side; and two that crest between them.
    Frames click(4800);
    click[2400].right = 1;
    Frames clicks = click;
    clicks[2400].right = 4;
    Frames pair(4800);
    pair[2400] = pair[2401] = {0.7f, 0.7f};

    // Where the converter's points fall on the peak, the ceiling holds to a few tenths of a percent; elsewhere to what
    // the peak may rise between them.
    const struct {
        const char* name;
        const Frames* sound;
        float margin;
    } cases[] = {{"crests", &crests, 1.002f}, {"click", &click, 1.002f}, {"loud click", &clicks, 1.002f},
                 {"pair", &pair, 1.005f},     {"noise", &loud, 1.02f},   {"burst", &burst, 1.02f}};
    for (const auto& [name, sound, margin] : cases) {
        Limiter limiter;
        const Frames heard = limited(*sound, limiter);
        EXPECT_LE(truePeak(heard), Limiter::CEILING * margin) << name;
        EXPECT_LT(limiter.lowestGain(), 1) << name;
    }
}

TEST(LimiterTest, HearsTheSameHoweverTheSoundIsCutIntoBuffers) {
    // Quiet noise, then a burst that it lowers, its release over quiet noise, a lone loud sample and silence: both
    // its ways through quiet and loud stretches, and what each leaves to the other.
    std::mt19937 random(11);
    Frames sound = noise(4000, 0.05f, random);
    for (const Frames& part : {noise(1500, 0.6f, random), noise(12000, 0.05f, random), Frames(3000)})
        std::ranges::copy(part, std::back_inserter(sound));
    sound[sound.size() - 1500].left = 0.9f;

    Limiter whole;
    const Frames once = limited(sound, whole);
    ASSERT_LT(whole.lowestGain(), 1);
    // Shorter than the delay, around it and around the history, a turn's and the device's buffers.
    for (const std::size_t size : {1, 7, 47, 48, 49, 63, 64, 65, 800, 2048}) {
        Limiter limiter;
        Frames cut = sound;
        cut.resize(sound.size() + Limiter::DELAY_FRAMES);
        for (std::size_t at = 0; at < cut.size(); at += size)
            limiter.process(std::span(cut).subspan(at, std::min(size, cut.size() - at)));
        for (std::size_t at = 0; at < cut.size(); ++at) {
            ASSERT_EQ(cut[at].left, once[at].left) << size << " at " << at;
            ASSERT_EQ(cut[at].right, once[at].right) << size << " at " << at;
        }
        EXPECT_EQ(limiter.lowestGain(), whole.lowestGain()) << size;
    }
}

TEST(LimiterTest, HoldsAnInfiniteSumAtFullScaleAndLeavesTheRestAsItIs) {
    // Each way out: one that it looks at closely, one that leaves with the quiet stretch after it, one while it lowers
    // a loud stretch and one while the gain comes back.
    constexpr int QUIET_UNTIL = 3000;
    std::mt19937 random(5);
    Frames sound = noise(QUIET_UNTIL, 0.05f, random);
    for (const Frames& part : {noise(1500, 0.6f, random), noise(9000, 0.05f, random)})
        std::ranges::copy(part, std::back_inserter(sound));
    const std::vector<std::pair<int, float AudioFrame::*>> infinite{{1000, &AudioFrame::left},
                                                                    {1000 + 2 * Limiter::REACH + 4, &AudioFrame::right},
                                                                    {3700, &AudioFrame::left},
                                                                    {6500, &AudioFrame::right}};
    for (const auto& [at, side] : infinite)
        sound[at].*side = at % 2 == 0 ? INFINITY : -INFINITY;

    Limiter limiter;
    const Frames heard = limited(sound, limiter);
    for (const auto& [at, side] : infinite)
        EXPECT_EQ(heard[at + Limiter::DELAY_FRAMES].*side, at % 2 == 0 ? 1 : -1) << at;
    for (std::size_t at = 0; at < heard.size(); ++at) {
        const auto& expected = at < Limiter::DELAY_FRAMES ? AudioFrame{} : sound[at - Limiter::DELAY_FRAMES];
        if (std::isinf(expected.left) || std::isinf(expected.right))
            continue;
        ASSERT_LE(std::max(std::abs(heard[at].left), std::abs(heard[at].right)), 1) << at;
        if (at < QUIET_UNTIL) {
            ASSERT_EQ(heard[at].left, expected.left) << at;
            ASSERT_EQ(heard[at].right, expected.right) << at;
        }
    }
}

/// The gain can be read on a steady quiet side while the other side is loud: it lowers both alike.
class LimiterGainTest : public testing::Test {
protected:
    static constexpr float PROBE = 0.1f;
    static constexpr int LOUD_FROM = 4800;
    static constexpr int LOUD_FRAMES = 4800;

    LimiterGainTest() {
        // The probe on the left; on the right, silence, a tone 6 dB over full scale, and silence again.
        const Frames tone = betweenTheSamples(2, LOUD_FRAMES);
        input.assign(LOUD_FROM + LOUD_FRAMES + 3 * SAMPLE_RATE, {PROBE, 0});
        for (int at = 0; at < LOUD_FRAMES; ++at)
            input[LOUD_FROM + at].right = tone[at].right;
        heard = limited(input, limiter);
        for (std::size_t at = 0; at < heard.size(); ++at)
            gain.push_back(at < Limiter::DELAY_FRAMES ? 1 : heard[at].left / PROBE);
    }

    /// Where the tone begins and ends in what is heard.
    static constexpr int HEARD_FROM = LOUD_FROM + Limiter::DELAY_FRAMES;
    static constexpr int HEARD_UNTIL = HEARD_FROM + LOUD_FRAMES;

    Frames input;
    Limiter limiter;
    Frames heard;
    std::vector<float> gain;
};

TEST_F(LimiterGainTest, LowersBothSidesAlikeAndGlidesDownOverAMillisecondBeforeThePeak) {
    const float lowest = *std::ranges::min_element(gain);
    EXPECT_NEAR(lowest, Limiter::CEILING / 2, 0.01);
    for (std::size_t at = Limiter::DELAY_FRAMES; at < heard.size(); ++at)
        ASSERT_NEAR(heard[at].right, gain[at] * input[at - Limiter::DELAY_FRAMES].right, 1e-6) << at;

    // Untouched until a millisecond before the tone is heard, and all the way down when it is.
    const auto falling = std::ranges::find_if(gain, [](float value) { return value < 1; }) - gain.begin();
    EXPECT_GE(falling, HEARD_FROM - SAMPLE_RATE / 1000);
    EXPECT_LT(falling, HEARD_FROM);
    EXPECT_LE(gain[HEARD_FROM], Limiter::CEILING / 2 * 1.001f);
    // No step of the glide is much larger than an even share of the fall.
    float steepest = 0;
    for (auto at = falling; at < HEARD_FROM; ++at)
        steepest = std::max(steepest, gain[at] - gain[at + 1]);
    EXPECT_LT(steepest, 1.1f * (1 - lowest) / (HEARD_FROM - falling));
}

TEST_F(LimiterGainTest, GivesTheGainBackOverAbout150MsAndThenPassesAllUntouched) {
    // What is left of the lowering falls by e each 150 ms, from the tone's end.
    constexpr int RELEASE = 150 * SAMPLE_RATE / 1000;
    const auto dip = [&](int at) { return 1 - gain[at]; };
    for (const int after : {5 * SAMPLE_RATE / 1000, RELEASE})
        EXPECT_NEAR(dip(HEARD_UNTIL + after + RELEASE) / dip(HEARD_UNTIL + after), std::exp(-1), 0.01) << after;
    // The gain rises smoothly all the way back.
    for (int at = HEARD_UNTIL; at + 1 < std::ssize(gain); ++at)
        ASSERT_LE(gain[at + 1] - gain[at], 1e-4) << at;

    // Two seconds later the sound is again heard exactly as it came in.
    for (std::size_t at = HEARD_UNTIL + 2 * SAMPLE_RATE; at < heard.size(); ++at) {
        ASSERT_EQ(heard[at].left, input[at - Limiter::DELAY_FRAMES].left) << at;
        ASSERT_EQ(heard[at].right, input[at - Limiter::DELAY_FRAMES].right) << at;
    }
}

} // namespace
} // namespace boxcar::test
