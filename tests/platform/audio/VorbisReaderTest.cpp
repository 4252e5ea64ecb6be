#include "platform/audio/VorbisReader.hpp"

#include "platform/runtime/Files.hpp"
#include "support/SoundFixture.hpp"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

namespace boxcar::test {
namespace {

/// Every frame that the decoder gives from the start, taken as it hands them out, and then nothing.
Frames decodedStraight(const std::string& bytes) {
    OggVorbis_File file;
    const ov_callbacks fromMemory{[](void* into, std::size_t size, std::size_t count, void* source) {
                                      auto& rest = *static_cast<std::string_view*>(source);
                                      const std::size_t taken = std::min(size * count, rest.size());
                                      std::memcpy(into, rest.data(), taken);
                                      rest.remove_prefix(taken);
                                      return taken / size;
                                  },
                                  nullptr, nullptr, nullptr};
    std::string_view rest = bytes;
    EXPECT_EQ(ov_open_callbacks(&rest, &file, nullptr, 0, fromMemory), 0);
    Frames frames;
    float** channels = nullptr;
    while (const long count = ov_read_float(&file, &channels, 4096, nullptr)) {
        if (count < 0)
            break;
        for (long index = 0; index < count; ++index)
            frames.push_back({channels[0][index], channels[ov_info(&file, 0)->channels - 1][index]});
    }
    ov_clear(&file);
    return frames;
}

class VorbisReaderTest : public SoundFixture {
protected:
    std::string bytesOf(std::string_view path) { return *readFile(runtime().applicationDirectory() / path).bytes; }

    /// What `reader` gives from `first` on, against the straight decoding, silence past its end.
    static void expectAsDecoded(VorbisReader& reader, const Frames& straight, std::int64_t first, std::size_t most) {
        const auto frames = reader.readSome(first, most);
        ASSERT_FALSE(frames.empty());
        for (std::size_t index = 0; index < frames.size(); ++index) {
            const std::size_t at = first + index;
            const AudioFrame expected = at < straight.size() ? straight[at] : AudioFrame{};
            ASSERT_TRUE(frames[index].left == expected.left && frames[index].right == expected.right)
                << "frame " << at << " of " << straight.size() << ", read from " << first;
        }
    }
};

TEST_F(VorbisReaderTest, GivesTheDecodersFramesWhateverItReadBefore) {
    // A long stereo play read on and on, seeks back and forth, the stream's end and past it; a mono file; one cut off
    // in the middle, whose sound stops there.
    const std::string theme = bytesOf("sounds/music/menu.ogg");
    const std::string knock = bytesOf("sounds/effects/knock.ogg");
    const std::string cut = theme.substr(0, theme.size() / 3);
    for (const auto& [bytes, name] : {std::pair{&theme, "theme"}, {&knock, "knock"}, {&cut, "cut"}}) {
        SCOPED_TRACE(name);
        const Frames straight = decodedStraight(*bytes);
        VorbisReader reader(*bytes);
        const auto end = std::ssize(straight);
        for (std::int64_t first = 0; first < std::min<std::int64_t>(end, 70000); first += 2048)
            expectAsDecoded(reader, straight, first, 2048);
        for (const std::int64_t first : {end / 2, std::int64_t{5001}, end - 1, end - 333, end + 50, std::int64_t{0}})
            expectAsDecoded(reader, straight, first, 100000);

        // Handed on as decoded: from what was decoded ahead on past it, from inside it, after a seek, and past the
        // end, where there is nothing.
        for (const std::int64_t first : {std::int64_t{0}, std::int64_t{3000}, end / 3, end + 50}) {
            constexpr std::size_t ASKED = 40000;
            Frames handed;
            const std::size_t count = reader.decodeInto(first, ASKED, [&](std::span<const AudioFrame> frames) {
                handed.insert(handed.end(), frames.begin(), frames.end());
            });
            ASSERT_EQ(count, handed.size());
            ASSERT_EQ(count, std::clamp<std::int64_t>(end - first, 0, ASKED)) << "from " << first;
            for (std::size_t index = 0; index < count; ++index)
                ASSERT_TRUE(handed[index].left == straight[first + index].left &&
                            handed[index].right == straight[first + index].right)
                    << "frame " << first + index << ", handed from " << first;
        }
    }
}

} // namespace
} // namespace boxcar::test
