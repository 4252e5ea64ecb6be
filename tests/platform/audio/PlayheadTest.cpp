#include "platform/audio/Playhead.hpp"

#include "platform/audio/AudioDevice.hpp"
#include "platform/runtime/Files.hpp"
#include "support/SoundFixture.hpp"

#include <algorithm>

namespace boxcar::test {
namespace {

/// Half a step of 16 bits, as a repeating play keeps its frames, and the float's own rounding on top.
constexpr float KEPT_ROUNDING = 0.5f / 32767 + 1e-7f;

/// The swell from silence at the start of a play.
constexpr std::size_t SWELL = SAMPLE_RATE * 3 / 1000 + 1;

class PlayheadTest : public SoundFixture {
protected:
    std::shared_ptr<SoundData> load(std::string_view path) {
        auto data = std::make_shared<SoundData>();
        data->bytes = *readFile(runtime().applicationDirectory() / path).bytes;
        data->frameCount = VorbisReader(data->bytes).frameCount();
        return data;
    }

    /// `count` frames into silence, a buffer of the device at a time.
    static Frames mix(Playhead& head, std::int64_t count) {
        Frames frames(count);
        constexpr std::int64_t BUFFER = AudioDevice::BUFFER_FRAMES;
        for (std::int64_t done = 0; done < count; done += BUFFER)
            head.mixInto(std::span(frames).subspan(done, std::min(BUFFER, count - done)));
        return frames;
    }

    /// Whether `heard` is the file's frames from `first` on, to within `tolerance`, from frame `from` of it.
    static void expectFile(const Frames& heard, VorbisReader& file, std::int64_t first, float tolerance,
                           std::size_t from = 0) {
        Frames expected(heard.size());
        file.read(first, expected);
        for (std::size_t index = from; index < heard.size(); ++index)
            ASSERT_TRUE(std::abs(heard[index].left - expected[index].left) <= tolerance &&
                        std::abs(heard[index].right - expected[index].right) <= tolerance)
                << "frame " << first + index << ": " << heard[index].left << " against " << expected[index].left;
    }
};

TEST_F(PlayheadTest, APassHeardAgainIsTheOneBeforeItAndDecodesNothing) {
    // A mono effect from its start; music that starts before the point it repeats from, after it, and with part of its
    // first pass unheard, so that what is kept is filled in the next pass.
    struct Case {
        const char* name;
        std::string_view path;
        std::int64_t startFromEnd, repeatFromEnd, unheardFromEnd = 0;
    };
    for (const auto& [name, path, startFromEnd, repeatFromEnd, unheardFromEnd] :
         {Case{"an effect", "sounds/effects/knock.ogg", 0, 0},
          Case{"from before the repeat", "sounds/music/menu.ogg", 70000, 50000},
          Case{"from after the repeat", "sounds/music/table.ogg", 20000, 60000},
          Case{"partly unheard", "sounds/music/menu.ogg", 40000, 40000, 25000}}) {
        SCOPED_TRACE(name);
        const auto data = load(path);
        VorbisReader file(data->bytes);
        const std::int64_t end = data->frameCount;
        const std::int64_t start = startFromEnd == 0 ? 0 : end - startFromEnd;
        const std::int64_t repeat = repeatFromEnd == 0 ? 0 : end - repeatFromEnd;
        Playhead head(data, start, 2, repeat);

        if (unheardFromEnd != 0) {
            const std::int64_t heardFirst = end - unheardFromEnd - start;
            expectFile(mix(head, heardFirst), file, start, KEPT_ROUNDING, SWELL);
            head.skip(10000);
            expectFile(mix(head, end - start - heardFirst - 10000), file, end - unheardFromEnd + 10000, KEPT_ROUNDING);
        } else {
            expectFile(mix(head, end - start), file, start, KEPT_ROUNDING, SWELL);
        }
        const Frames second = mix(head, end - repeat);
        expectFile(second, file, repeat, KEPT_ROUNDING);

        // Should the last pass decode, it would find no sound in the file now.
        std::ranges::fill(data->bytes, '\0');
        const Frames third = mix(head, end - repeat);
        EXPECT_TRUE(std::ranges::equal(third, second, [](AudioFrame a, AudioFrame b) {
            return a.left == b.left && a.right == b.right;
        })) << "every pass is heard alike, to the bit";
        EXPECT_TRUE(head.isFinished());
        EXPECT_EQ(deviation(mix(head, 100)), 0);
    }
}

TEST_F(PlayheadTest, MusicWithItsFramesIsHeardAsItsDecodingAndDecodesNothing) {
    // From the start of a loop, and from before the point that a loop repeats from.
    struct Case {
        const char* name;
        std::string_view path;
        std::int64_t startFromEnd, repeatFromEnd;
    };
    for (const auto& [name, path, startFromEnd, repeatFromEnd] :
         {Case{"a loop", "sounds/music/menu.ogg", 0, 0},
          Case{"from before the repeat", "sounds/music/table.ogg", 70000, 50000}}) {
        SCOPED_TRACE(name);
        const auto decoding = load(path);
        const std::int64_t end = decoding->frameCount;
        const std::int64_t start = startFromEnd == 0 ? 0 : end - startFromEnd;
        const std::int64_t repeat = repeatFromEnd == 0 ? 0 : end - repeatFromEnd;
        auto framed = load(path);
        framed->decoded =
            DecodedFrames::open(runtime().applicationDirectory() / decoded_frames::besideOf(path), framed->bytes, end);
        ASSERT_TRUE(framed->decoded);
        // Were it to decode, it would find no sound.
        std::ranges::fill(framed->bytes, '\0');

        Playhead byDecoding(decoding, start, 1, repeat), byFrames(framed, start, 1, repeat);
        const std::int64_t all = end - start + end - repeat;
        const Frames heard = mix(byFrames, all), decoded = mix(byDecoding, all);
        // Before the repeat, and up to the end of the block that crosses it, a play that decodes hears the decoder's
        // own floats; from the next pass on, what it kept at 16 bits.
        const auto exact = static_cast<std::ptrdiff_t>(end - start);
        for (std::size_t index = 0; index < heard.size(); ++index) {
            const float tolerance = static_cast<std::ptrdiff_t>(index) < exact ? KEPT_ROUNDING : 0;
            ASSERT_TRUE(std::abs(heard[index].left - decoded[index].left) <= tolerance &&
                        std::abs(heard[index].right - decoded[index].right) <= tolerance)
                << "frame " << index << ": " << heard[index].left << " against " << decoded[index].left;
        }
        EXPECT_GT(deviation(heard), 0.01) << "it is not silence";
        EXPECT_TRUE(byFrames.isFinished());
    }
}

} // namespace
} // namespace boxcar::test
