/*
 * Checks that a stored file of decoded frames opens only together with the very sound it was made
 * from, and that it then holds what decoding that sound gives. One test writes such files to a
 * temporary folder and spoils the file, the sound or the expected frame count; another tries the
 * same opening on the music in the application's folder. The last checks how the name of a frames
 * file is made from the sound's.
 */
#include "platform/audio/DecodedFrames.hpp"

#include "platform/audio/VorbisReader.hpp"
#include "platform/runtime/Files.hpp"
#include "support/SoundFixture.hpp"
#include "support/TemporaryDirectory.hpp"

#include <fstream>

namespace boxcar::test {
namespace {

class DecodedFramesTest : public SoundFixture {
protected:
    std::string bytesOf(std::string_view path) { return *readFile(runtime().applicationDirectory() / path).bytes; }

    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // when the caller opens it. Opening it for writing also empties it, so nothing of a longer
    // file stays behind.
    static void write(const std::filesystem::path& path, std::string_view bytes) {
        std::ofstream(path, std::ios::binary).write(bytes.data(), std::ssize(bytes));
    }
};

TEST_F(DecodedFramesTest, OpensOnlyTheFramesOfTheVeryFile) {
    const std::string music = bytesOf("sounds/music/town.ogg"), knock = bytesOf("sounds/effects/knock.ogg");
    const std::int64_t frameCount = VorbisReader(music).frameCount();
    const std::string frames = decoded_frames::encode(music);
    std::string otherByte = music;
    // Flips one bit in the middle and keeps the length, so that just the content can give the
    // change away.
    otherByte[otherByte.size() / 2] ^= 1;
    std::string badMagic = frames;
    badMagic[0] = 'X';

    struct Case {
        const char* name;
        std::string file;
        std::string_view sound;
        std::int64_t frameCount;
        bool opens;
    };
    const TemporaryDirectory folder;
    for (const auto& [name, file, sound, count, opens] :
         {Case{"its own", frames, music, frameCount, true},
          Case{"another sound's", decoded_frames::encode(knock), music, frameCount, false},
          Case{"of the file before one byte changed", frames, otherByte, frameCount, false},
          Case{"cut short", frames.substr(0, frames.size() - 4), music, frameCount, false},
          Case{"one frame longer", frames + std::string(4, '\0'), music, frameCount, false},
          Case{"not a frames file", badMagic, music, frameCount, false},
          Case{"for another length", frames, music, frameCount - 1, false}}) {
        SCOPED_TRACE(name);
        const auto path = folder.path() / "town.frames";
        write(path, file);
        const auto opened = DecodedFrames::open(path, sound, count);
        ASSERT_EQ(opened.has_value(), opens);
        if (!opens)
            continue;
        // As a play decodes and keeps them.
        std::vector<AudioFrame> decoded(frameCount);
        VorbisReader(music).read(0, decoded);
        // Sizes first, so that the loop cannot index past the stored frames.
        ASSERT_EQ(opened->frames().size(), decoded.size());
        for (std::size_t index = 0; index < decoded.size(); ++index)
            ASSERT_EQ(opened->frames()[index], (PackedFrame{pack(decoded[index].left), pack(decoded[index].right)}))
                << "frame " << index;
    }
    EXPECT_FALSE(DecodedFrames::open(folder.path() / "none.frames", music, frameCount)) << "a missing file";
}

TEST_F(DecodedFramesTest, EveryMusicFileShipsWithItsFrames) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(runtime().applicationDirectory() / "sounds/music")) {
        if (entry.path().extension() != ".ogg")
            continue;
        SCOPED_TRACE(entry.path().filename().string());
        ++count;
        const std::string bytes = *readFile(entry.path()).bytes;
        // A sound replaced without making its frames anew fails here, not just a missing file.
        EXPECT_TRUE(DecodedFrames::open(decoded_frames::besideOf(entry.path().string()), bytes,
                                        VorbisReader(bytes).frameCount()));
    }
    // Without this an empty folder would pass with nothing checked.
    EXPECT_GT(count, 0);
}

TEST(DecodedFramesNames, LieBesideTheSoundUnderItsName) {
    EXPECT_EQ(decoded_frames::besideOf("app:/sounds/music/menu.ogg"), "app:/sounds/music/menu.frames");
    // A dot in a folder's name is no extension, and a name without one gains it.
    EXPECT_EQ(decoded_frames::besideOf("/a.b/music"), "/a.b/music.frames");
}

} // namespace
} // namespace boxcar::test
