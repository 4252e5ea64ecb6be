/*
 * Captures the mixer's output while the runtime is turned by hand, and measures how closely it
 * matches a decoded sound. A typical check lines up the original with `asHeard`, cuts both with
 * `between`, finds the volume with `levelOf` and passes that level to `deviation`.
 */
#include "support/Recording.hpp"

#include "platform/audio/Limiter.hpp"
#include "platform/audio/Mixer.hpp"
#include "platform/audio/VorbisReader.hpp"
#include "platform/runtime/Files.hpp"
#include "platform/runtime/Runtime.hpp"

namespace boxcar::test {

Frames record(int milliseconds) {
    constexpr int TURN_MS = 10;
    Frames frames;
    Mixer::instance().setListener([&](auto output) { frames.insert(frames.end(), output.begin(), output.end()); });
    // The last turn takes what is left: 25 ms pass as turns of 10, 10 and 5.
    for (int left = milliseconds; left > 0; left -= TURN_MS)
        Runtime::instance().turn(std::min(left, TURN_MS) / 1000.0);
    // The listener refers to the local `frames`, so it must be gone before the function returns.
    Mixer::instance().setListener({});
    return frames;
}

Frames decodeSound(std::string_view path) {
    const LoadedFile file = readFile(Runtime::instance().applicationDirectory() / path);
    VorbisReader reader(require(file.bytes, file.error));
    Frames frames(reader.frameCount());
    reader.read(0, frames);
    return frames;
}

Frames asHeard(Frames sound) {
    sound.insert(sound.begin(), Limiter::DELAY_FRAMES, AudioFrame{});
    return sound;
}

// Needs 0 <= from <= to. The span points into `frames` and must not outlive it.
std::span<const AudioFrame> between(const Frames& frames, int from, int to) {
    constexpr std::size_t FRAMES_PER_MS = SAMPLE_RATE / 1000;
    if (to * FRAMES_PER_MS > frames.size())
        throw std::out_of_range("the sound is shorter than that");
    return std::span(frames).subspan(from * FRAMES_PER_MS, (to - from) * FRAMES_PER_MS);
}

// A least-squares fit for each side. With an original of 0.5, -0.5 heard as 0.25, -0.25, `shared`
// is 0.25 and `energy` 0.5, so the level is 0.5. The original needs some sound on both sides, as
// its energy is the divisor.
AudioFrame levelOf(std::span<const AudioFrame> heard, std::span<const AudioFrame> original) {
    const auto levelOn = [&](float AudioFrame::*side) {
        double shared = 0;
        double energy = 0;
        for (std::size_t index = 0; index < std::min(heard.size(), original.size()); ++index) {
            shared += heard[index].*side * original[index].*side;
            energy += original[index].*side * original[index].*side;
        }
        return static_cast<float>(shared / energy);
    };
    return {levelOn(&AudioFrame::left), levelOn(&AudioFrame::right)};
}

float deviation(std::span<const AudioFrame> heard, std::span<const AudioFrame> original, float level) {
    float largest = 0;
    for (std::size_t index = 0; index < heard.size(); ++index) {
        // Past the end of the original, silence is expected, so a sound that rings on counts as a
        // difference.
        const AudioFrame expected = index < original.size() ? original[index] : AudioFrame{};
        // `std::max` would drop a NaN and hide it, so a NaN turns the result into infinity, which
        // later frames cannot lower.
        for (const float difference :
             {heard[index].left - level * expected.left, heard[index].right - level * expected.right})
            largest = std::isnan(difference) ? INFINITY : std::max(largest, std::abs(difference));
    }
    return largest;
}

} // namespace boxcar::test
