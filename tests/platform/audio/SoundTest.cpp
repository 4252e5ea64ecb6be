/*
 * Plays real sound files through the mixer and compares what is heard with reference frames of the
 * same files. A test usually loads a sound, starts a channel and then pulls the mix with `record`,
 * whose argument is in milliseconds, so each window compared is shifted by what was recorded
 * before it. Where nothing is recorded, `runtime().turn` moves time on instead, in seconds.
 * Channels of one test meet in the single `Mixer::instance()`, so one still playing is part of the
 * next recording. The last test stands apart from the fixture and opens audio devices of its own.
 */
#include "platform/audio/Sound.hpp"

#include "platform/audio/Limiter.hpp"
#include "platform/audio/Mixer.hpp"
#include "platform/audio/Playhead.hpp"
#include "platform/runtime/Files.hpp"
#include "platform/runtime/Runtime.hpp"
#include "support/SoundFixture.hpp"
#include "support/TemporaryDirectory.hpp"

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <unistd.h>

namespace boxcar::test {
namespace {

constexpr std::string_view THEME = "sounds/music/menu.ogg";
constexpr std::string_view TABLE_LOOP = "sounds/music/table.ogg";
constexpr std::string_view KNOCK = "sounds/effects/knock.ogg";
// The channels differ in sign, so that frames with left and right swapped would miss the expected
// left level.
constexpr PackedFrame PLANTED{8000, -8000};

class SoundTest : public SoundFixture {
protected:
    // The sound can be played at once, without a turn in between: only the report of its load
    // waits for a later turn.
    static Ptr<Sound> load(std::string_view path) {
        auto sound = create<Sound>();
        sound->load("app:/" + std::string(path));
        return sound;
    }

    // All channels counted in a test add to the same `ends`, so a later expectation includes the
    // ends of earlier channels.
    void countEnds(SoundChannel& channel) {
        channel.addEventListener(SoundChannel::SOUND_COMPLETE, Owner::none(), [this] { ++ends; });
    }

    int ends = 0;
};

TEST_F(SoundTest, MusicIsHeardFromTheFramesBesideItWhereTheyAreItsOwn) {
    // Frames that the file could not have given: a steady level, as no music holds.
    const std::string music = *readAppFile("app:/" + std::string(THEME)).bytes;
    std::string planted = decoded_frames::encode(music);
    // The packed frames are the tail of the encoding, so its size less theirs is where they begin.
    // What precedes them stays untouched, and the planted frames still pass as this music's own.
    const std::size_t header = planted.size() - VorbisReader(music).frameCount() * sizeof(PackedFrame);
    for (std::size_t at = header; at < planted.size(); at += sizeof(PackedFrame))
        std::memcpy(&planted[at], &PLANTED, sizeof PLANTED);
    const Frames theme = heardSound(THEME);

    struct Case {
        const char* name;
        std::string frames;
        bool isHeard;
    };
    for (const auto& [name, frames, isHeard] :
         {Case{"its own", planted, true},
          Case{"another sound's", decoded_frames::encode(*readAppFile("app:/" + std::string(KNOCK)).bytes), false}}) {
        SCOPED_TRACE(name);
        const TemporaryDirectory overlay;
        std::filesystem::create_directories(overlay.path() / "sounds/music");
        std::ofstream(overlay.path() / THEME, std::ios::binary).write(music.data(), std::ssize(music));
        std::ofstream(overlay.path() / decoded_frames::besideOf(THEME), std::ios::binary)
            .write(frames.data(), std::ssize(frames));
        // The overlay has to be in place before the sound is loaded and is taken away only after
        // the recording, so that both the music and the frames beside it come from the temporary
        // folder.
        runtime().setAppOverlay(overlay.path());
        const auto channel = load(THEME)->play();
        const Frames heard = record(200);
        runtime().setAppOverlay({});
        channel->stop();
        // Lets the stopped channel fade out, so that the next case does not record its remainder.
        record(20);
        const auto steady = between(heard, 100, 200);
        if (isHeard) {
            EXPECT_NEAR(steady[0].left, PLANTED[0] / PACKED_SCALE, EXACT) << "the frames file is what plays";
        }
        EXPECT_GT(deviation(steady), 0.01) << "not silent";
        // Holds in both directions: planted frames must differ from the theme, and with another
        // sound's frames the music must be heard just as it normally is.
        EXPECT_EQ(deviation(steady, between(theme, 100, 200)) < EXACT, !isHeard);
    }
}

TEST_F(SoundTest, PlaysFromAnOffsetAtItsSetLevelAndPanningWithoutAClick) {
    const Frames theme = heardSound(THEME);
    const auto channel = load(THEME)->play(1000);
    channel->setLevel(0.5);
    channel->setPanning(-0.5);

    const Frames heard = record(200);
    // The first 5 ms are left out because the swell would lower the measured level. The play began
    // at 1000 ms, so 5 ms into the recording is 1005 ms of the theme. Panning by -0.5 leaves the
    // left at 0.5 and halves the right to 0.5 * 0.5 = 0.25.
    const AudioFrame level = levelOf(between(heard, 5, 200), between(theme, 1005, 1200));
    EXPECT_NEAR(level.left, 0.5, EXACT);
    EXPECT_NEAR(level.right, 0.25, EXACT);
    EXPECT_LT(levelOf(between(heard, 0, 1), between(theme, 1000, 1001)).left, 0.34) << "it swells from silence";
    EXPECT_EQ(channel->position(), 1200);

    countEnds(*channel);
    channel->stop();
    // Stopping fades from the level last heard to silence within 3 ms. The position stays at 1200
    // although 50 ms more are recorded, and a stop does not count as an end.
    const Frames after = record(50);
    EXPECT_NEAR(after[0].left, between(theme, 1200, 1201)[0].left * 0.5, 0.005) << "it is not cut off";
    EXPECT_EQ(deviation(between(after, 3, 50)), 0);
    EXPECT_EQ(channel->position(), 1200);
    EXPECT_EQ(ends, 0);
}

TEST_F(SoundTest, OverlapsItselfUpToTheChannelLimitAndIsHeldUnderFullScale) {
    const auto knock = load(KNOCK);
    knock->play()->setLevel(0.25);
    knock->play()->setLevel(0.5);
    // The two plays start together and add up to 0.25 + 0.5 = 0.75 of one knock. Both must also be
    // over after these 500 ms, or the loop below would find fewer than `MAX_CHANNELS` free.
    EXPECT_LT(deviation(record(500), heardSound(KNOCK), 0.75), 0.005);
    EXPECT_EQ(Mixer::instance().limiter().lowestGain(), 1) << "a sum under the threshold passes untouched";

    for (std::size_t count = 0; count < Mixer::MAX_CHANNELS; ++count)
        ASSERT_TRUE(knock->play());
    // With every channel taken, a further play gives no channel rather than cutting off one that
    // is playing.
    EXPECT_FALSE(knock->play());
    const Frames loud = record(500);
    EXPECT_LE(deviation(loud), Limiter::CEILING + EXACT);
    EXPECT_GT(deviation(loud), Limiter::THRESHOLD);
    EXPECT_LT(Mixer::instance().limiter().lowestGain(), 0.05);

    // Once the gain has come back, a quiet sound is heard as it is again.
    record(1500);
    knock->play()->setLevel(0.5);
    EXPECT_LT(deviation(between(record(200), 5, 200), between(heardSound(KNOCK), 5, 200), 0.5), EXACT);
}

TEST_F(SoundTest, DucksAndComesBackAsSmoothlyAsAsked) {
    const Frames loop = heardSound(TABLE_LOOP);
    const auto channel = load(TABLE_LOOP)->play(0, 0, 0);
    channel->setLevel(0.5);
    record(100);
    // Ducking multiplies the set level rather than replacing it: 0.5 * 0.4 gives 0.2 at the end of
    // the glide. Halfway, at 50 ms, the factor is (1 + 0.4) / 2 = 0.7. The loop's windows lie 100
    // ms later than the recording's, for what was recorded before.
    channel->duck(0.4, 100);
    const Frames ducking = record(300);
    // Halfway down the glide, and then at the ducked level.
    EXPECT_NEAR(levelOf(between(ducking, 48, 52), between(loop, 148, 152)).left, 0.5 * 0.7, 0.01);
    EXPECT_LT(deviation(between(ducking, 110, 300), between(loop, 210, 400), 0.2), EXACT);

    // By now 400 ms have been heard, so the middle of this 200 ms glide, at 100 ms, falls at 500
    // ms of the loop. The factor there is again 0.7, on the way from 0.4 to 1.
    channel->duck(1, 200);
    const Frames back = record(300);
    EXPECT_NEAR(levelOf(between(back, 98, 102), between(loop, 498, 502)).left, 0.5 * 0.7, 0.01);
    EXPECT_LT(deviation(between(back, 210, 300), between(loop, 610, 700), 0.5), EXACT);
    EXPECT_NEAR(channel->timeLeft(), framesToMilliseconds(std::ssize(loop)) - 700, 1);
}

TEST_F(SoundTest, RepeatsFromItsOffsetWithoutLosingASample) {
    const Frames loop = decodeSound(TABLE_LOOP);
    const auto sound = load(TABLE_LOOP);
    // Starts 105 ms before the end and repeats once from 55 ms. With the limiter's 1 ms the seam
    // is heard at 106 ms: before it come the loop's last frames, and from it on the loop from 55
    // ms, 194 ms of it up to 249. A sample lost or doubled at the seam would shift everything
    // after it.
    const auto channel = sound->play(sound->length() - 105, 1, 55);
    channel->setLevel(0.5);
    countEnds(*channel);

    // 1 ms late, as the limiter holds it back.
    const Frames heard = record(300);
    const auto ending = between(heard, 6, 106);
    EXPECT_LT(deviation(ending, std::span(loop).last(ending.size()), 0.5), EXACT);
    EXPECT_LT(deviation(between(heard, 106, 300), between(loop, 55, 249), 0.5), EXACT);
    // The end of the first pass is reported although the channel plays on into its repeat.
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(channel->isPlaying());
}

TEST_F(SoundTest, PlaysEveryFrameUpToTheEndOfAFileOfAnyLength) {
    // The knock's last frames are fewer than the mixer takes at a time. At half level, once it has swelled in, each
    // frame is heard exactly halved.
    const Frames knock = heardSound(KNOCK);
    // Guards the premise of the test: a knock replaced by one of a whole number of 64-frame blocks
    // would no longer try the short last block.
    ASSERT_NE(knock.size() % 64, 0U);
    load(KNOCK)->play()->setLevel(0.5);
    const Frames heard = record(static_cast<int>(framesToMilliseconds(std::ssize(knock))) + 50);
    constexpr std::size_t SWELLED = SAMPLE_RATE / 200;
    const auto played = std::span(heard).first(knock.size()).subspan(SWELLED);
    // No tolerance is needed, since halving a float of this size loses nothing. The 50 ms recorded
    // beyond the knock must then be wholly silent.
    EXPECT_EQ(deviation(played, std::span(knock).subspan(SWELLED), 0.5), 0);
    EXPECT_EQ(deviation(std::span(heard).subspan(knock.size())), 0);
}

TEST_F(SoundTest, TakesItsTimeAndReportsEveryPassWhenNobodyListens) {
    const auto knock = load(KNOCK);
    // Two repeats make three passes. After 2.9 lengths two have ended and the third still plays;
    // the 10 s turn takes it past its end.
    const auto channel = knock->play(0, 2);
    countEnds(*channel);
    // A loop at rest wakes for the end of each pass, not only for that of the last.
    runtime().turn(0);
    EXPECT_LE(runtime().timeToNextTurn(), knock->length() / 1000 + Runtime::REST_STEP);
    runtime().turn(knock->length() * 2.9 / 1000);
    EXPECT_EQ(ends, 2);
    EXPECT_TRUE(channel->isPlaying());
    runtime().turn(10);
    EXPECT_EQ(ends, 3);
    EXPECT_FALSE(channel->isPlaying());

    // Five repeats are asked for, yet only one end is counted, from 3 to 4: with nothing to play,
    // the passes are not reported one by one.
    countEnds(*knock->play(1e9, 5, 1e9));
    record(10);
    EXPECT_EQ(ends, 4) << "a start past the end ends at once";
}

TEST_F(SoundTest, ReportsItsLoadInALaterTurnUnlessClosed) {
    std::vector<std::string> reports;
    const std::vector sounds{load(KNOCK), load("sounds/absent.ogg"), load(KNOCK)};
    // Listeners added after `load` still hear its outcome, as nothing is reported before the next
    // turn.
    for (const auto& sound : sounds)
        for (const auto type : {Sound::COMPLETE, Sound::IO_ERROR})
            sound->addEventListener(type, Owner::none(), [&](Event& event) {
                reports.push_back(std::string(event.type) + event.data.toText());
            });
    // Closing before the turn drops the pending report, so only the first two sounds report, in
    // the order they were loaded.
    sounds[2]->close();
    runtime().turn(0);
    EXPECT_THAT(reports,
                testing::ElementsAre(testing::StartsWith("complete"), testing::ContainsRegex("ioError.*absent.ogg")));
    EXPECT_FALSE(sounds[1]->play());
    EXPECT_FALSE(sounds[2]->play());
}

TEST_F(SoundTest, ADamagedFileIsRefusedOrPlaysToAnEnd) {
    const std::string good = *readFile(runtime().applicationDirectory() / "sounds/effects/sell.ogg").bytes;
    std::vector<std::string> files{"", "not a sound"};
    // Each step gives two files, one cut short at that point and one of full length with bytes
    // overwritten there, so that damage falls in the headers as well as in the sound.
    for (std::size_t at = 1; at < good.size(); at += good.size() / 12) {
        files.push_back(good.substr(0, at));
        files.push_back(std::string(good).replace(at, 8, "damaged!"));
    }

    int played = 0;
    for (const std::string& bytes : files) {
        Ptr<SoundData> data;
        try {
            data = std::make_shared<SoundData>(SoundData{bytes, VorbisReader(bytes).frameCount()});
        } catch (const std::runtime_error&) {
            // Refusal means that the reader throws while it opens the file or counts its frames;
            // whatever gets past that must play to its end within the 2 s recorded.
            continue;
        }
        const auto channel = Mixer::instance().start(std::make_shared<Playhead>(data, 0, 0, 0));
        EXPECT_LT(deviation(record(2000)), 0.75);
        EXPECT_FALSE(channel->isPlaying());
        ++played;
    }
    EXPECT_GT(played, 0);
    // More than the two files that were no sound to begin with must be refused, so at least one
    // damaged file is too, while the line above asks that some still play.
    EXPECT_LT(played, std::ssize(files) - 2);
}

TEST(AudioDeviceTest, PullsFromItsOwnThreadOrStaysClosedLeavingNoThread) {
    const auto threadCount = [] { return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {}); };
    // A thread that has been joined is still listed for a moment, until the kernel has let it go: on a busy machine
    // long enough to be counted.
    const auto soon = [](const std::function<bool()>& isSo) {
        // Gives up after about 3 s without failing, so the expectation that follows decides.
        for (int tries = 0; tries < 300 && !isSo(); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    };
    // The thread checker starts a thread of its own with the first thread that the program starts.
    pid_t joined = 0;
    std::thread([&] { joined = gettid(); }).join();
    soon([&] { return !std::filesystem::exists("/proc/self/task/" + std::to_string(joined)); });
    // Counted only after the first thread has come and gone, so that a checker's own thread is
    // already included.
    const auto before = threadCount();
    setenv("SDL_AUDIODRIVER", "absent", 1);
    EXPECT_FALSE(AudioDevice([](auto) { FAIL(); }).isOpen());
    // A driver that starts, and a device that it cannot open.
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("AUDIODEV", "no-such-device", 1);
    EXPECT_FALSE(AudioDevice([](auto) { FAIL(); }).isOpen());
    unsetenv("AUDIODEV");
    soon([&] { return threadCount() == before; });
    EXPECT_EQ(threadCount(), before);

    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Both are declared before the device and so are destroyed after it, since its callback refers
    // to them. The device pulls again and again, and a second `set_value` would throw, hence the
    // `once_flag`.
    std::promise<std::thread::id> pulled;
    std::once_flag once;
    const AudioDevice device(
        [&](auto) { std::call_once(once, [&] { pulled.set_value(std::this_thread::get_id()); }); });
    ASSERT_TRUE(device.isOpen());
    EXPECT_NE(pulled.get_future().get(), std::this_thread::get_id());
}

} // namespace
} // namespace boxcar::test
