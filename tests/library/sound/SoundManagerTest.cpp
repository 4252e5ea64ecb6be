/*
 * Plays sounds through the shared engine, records the output a stretch at a time and compares it
 * with the decoded files, so levels and positions are judged from what is heard. Time moves on
 * with `record`, `hearTheme` and `watch`, so the position a test expects is the sum of the
 * stretches it asked for before. Single sounds are followed by id; playlists are built with `make`
 * and followed by the channels their items open. A call between two stretches acts at that moment,
 * so moving it changes the numbers after it.
 */
#include "sound/SoundManager.hpp"

#include "platform/audio/Mixer.hpp"
#include "platform/audio/SoundChannel.hpp"
#include "support/SoundFixture.hpp"

namespace boxcar::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const std::string THEME = "sounds/music/menu.ogg";
const std::string KNOCK = "sounds/effects/knock.ogg";
const std::string CHIPS = "sounds/effects/chips.ogg";
const std::string DEAL = "sounds/effects/deal.ogg";
const std::string ABSENT = "sounds/absent.ogg";

class SoundManagerTest : public SoundFixture {
protected:
    SoundManagerTest() {
        engine.assetPath = "app:/";
        for (const std::string& url : {THEME, KNOCK, CHIPS, DEAL})
            engine.loadSound(url);
    }

    /// The level at which the theme is heard over the next 20 ms, in which it should be at `position`.
    AudioFrame hearTheme(int position) {
        if (_theme.empty())
            _theme = heardSound(THEME);
        // The first 10 ms are left out, because a change made just before the call may still be
        // settling in them. `hearTheme(100)` thus compares 110 to 120 ms of the theme. Each call
        // uses up 20 ms, so one that follows directly must ask for 120.
        return levelOf(between(record(20), 10, 20), between(_theme, position + 10, position + 20));
    }

    static int lengthOf(const std::string& url) { return toInt(framesToMilliseconds(std::ssize(decodeSound(url)))); }
    static std::size_t channels() { return Mixer::instance().playingCount(); }

    SoundManager& engine = SoundManager::instance();

private:
    Frames _theme;
};

TEST_F(SoundManagerTest, ALevelIsVolumeTimesGroupRatioAndMutedSoundsRunOn) {
    engine.setVolumesByGroup("music", 0.5);
    engine.setMute(true);
    const int id = engine.playSimpleSound(THEME, 0, 0, "music");
    engine.setSimpleSoundVolume(id, 0.8);
    EXPECT_EQ(id, 1);
    EXPECT_EQ(deviation(record(100)), 0);

    engine.setMute(false);
    EXPECT_NEAR(hearTheme(100).left, 0.4, EXACT);
    engine.setVolumesByGroup("music", 0.25);
    // Neither a group that the theme is not in nor an id that is not its own may touch it: the
    // level stays 0.8 x 0.25 = 0.2.
    engine.setVolumesByGroup("", 0);
    engine.setSimpleSoundVolume(0, 1);
    EXPECT_NEAR(hearTheme(120).right, 0.2, EXACT);

    engine.setSimpleSoundVolume(id, 1, -1);
    // Without a pan argument the earlier pan is kept: 0.4 x 0.25 = 0.1 on the left and nothing on
    // the right.
    engine.setSimpleSoundVolume(id, 0.4);
    const AudioFrame panned = hearTheme(140);
    EXPECT_NEAR(panned.left, 0.1, EXACT);
    EXPECT_EQ(panned.right, 0);
}

TEST_F(SoundManagerTest, PlaysTheAskedNumberOfTimesEachFromTheStartTime) {
    const Frames knock = decodeSound(KNOCK);
    // No loops and one loop both mean a single play; from two on, the number is the count of
    // plays.
    for (const auto& [loops, plays] : {std::pair{0, 1}, {1, 1}, {2, 2}, {4, 4}}) {
        Frames expected;
        for (int play = 0; play < plays; ++play)
            expected.insert(expected.end(), knock.begin() + 55 * SAMPLE_RATE / 1000, knock.end());
        const int id = engine.playSimpleSound(KNOCK, 55, loops);
        expected = asHeard(expected);
        EXPECT_LT(deviation(between(record(2000), 5, 2000),
                            between(expected, 5, toInt(framesToMilliseconds(std::ssize(expected))))),
                  0.001)
            << loops;
        EXPECT_FALSE(engine.getSimpleSoundUrl(id));
    }
}

TEST_F(SoundManagerTest, FadesInAndOutAndAVolumeChangeCarriesTheFadeOn) {
    const int start = lengthOf(THEME) - 4000;
    const int id = engine.playSimpleSound(THEME, start, 2, "", 1000, 2000);
    EXPECT_LT(hearTheme(start).left, 0.05);
    record(480);
    engine.setSimpleSoundVolume(id, 0.8);
    // The volume changed at 500 ms, when the level was about 0.5. The fade goes on from there to
    // the new goal in the 500 ms it has left, so at 515 ms, the middle of the compared part, it
    // stands at 0.5 + 0.3 x 15 / 500 = 0.509.
    EXPECT_NEAR(hearTheme(start + 500).left, 0.51, 0.02);
    record(1440);
    EXPECT_NEAR(hearTheme(start + 1960).left, 0.8, EXACT);
    record(500);
    // A quarter of the fade-out is over. The level follows the square of what remains: 0.8 x 0.75
    // x 0.75 = 0.45.
    EXPECT_NEAR(hearTheme(start + 2480).left, 0.45, 0.02);
    record(1400);
    EXPECT_LT(hearTheme(start + 3900).left, 0.01);

    // This makes 5500 ms in all, so 1500 ms into the second play: past its fade-in and before a
    // fade-out could begin at 2000 ms.
    record(1580);
    EXPECT_NEAR(engine.getSimpleSoundChannel(id)->level(), 0.8, EXACT) << "the second play has faded in";
}

TEST_F(SoundManagerTest, AFadeStaysSilentWhileMuted) {
    engine.setMute(true);
    engine.playSimpleSound(THEME, 0, 0, "", 500);
    EXPECT_EQ(deviation(record(600)), 0);
}

TEST_F(SoundManagerTest, AStopFadeGoesOnAfterTheIdIsForgotten) {
    const int id = engine.playSimpleSound(THEME);
    record(100);
    engine.stopSimpleSound(id, 400);
    // The id is given up at the stop, so this must not lift the fading channel back to full level.
    engine.setSimpleSoundVolume(id, 1);
    EXPECT_FALSE(engine.getSimpleSoundUrl(id));
    record(180);
    // About half of the 400 ms is left, and the square of a half is 0.25.
    EXPECT_NEAR(hearTheme(280).left, 0.25, 0.02);
    record(220);
    EXPECT_EQ(channels(), 0);
}

TEST_F(SoundManagerTest, PausesResumesAndStopsByGroup) {
    // Quiet enough together for the mixer's limiter to leave them alone.
    engine.setVolumesByGroup("music", 0.5);
    engine.setVolumesByGroup("table", 0.25);
    const int theme = engine.playSimpleSound(THEME, 500, 0, "music");
    engine.playSimpleSound(KNOCK, 0, 99, "table");
    engine.playSimpleSound(CHIPS, 0, 99, "table");
    record(100);
    engine.pauseAllSounds();
    EXPECT_FALSE(engine.isSimpleSoundPlaying(theme));
    EXPECT_EQ(deviation(between(record(300), 5, 300)), 0);

    engine.resumeAllSounds();
    EXPECT_EQ(channels(), 3);
    engine.stopSoundsByGroupType("table");
    // A start at 500 ms and 100 ms played make 600: the 300 ms of pause have not moved the theme
    // on.
    EXPECT_NEAR(hearTheme(600).left, 0.5, EXACT);
    engine.stopAllSounds();
    EXPECT_EQ(channels(), 0);
}

TEST_F(SoundManagerTest, AnUntrackedOrRemovedPlayRunsToItsEndAndNoFurther) {
    const int id = engine.playSimpleSound(KNOCK, 0, 99);
    // Resuming a sound that is already playing opens a second channel, and the id follows just one
    // of them. After 500 ms, longer than one knock, the untracked play has ended without
    // repeating, while the other goes on with its loops.
    engine.resumeSimpleSound(id);
    EXPECT_EQ(channels(), 2);
    record(500);
    EXPECT_EQ(channels(), 1);
    engine.removeSound(KNOCK);
    record(500);
    EXPECT_EQ(channels(), 0);
    EXPECT_EQ(engine.getSimpleSoundUrl(id), KNOCK);
}

TEST_F(SoundManagerTest, AMissingFileWarnsOnceAndCostsOnlyItself) {
    for (int request = 0; request < 2; ++request) {
        engine.loadSound(ABSENT);
        EXPECT_FALSE(engine.isSimpleSoundPlaying(engine.playSimpleSound(ABSENT)));
        record(10);
    }
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("absent.ogg")));
    engine.playSimpleSound(THEME);
    EXPECT_NEAR(hearTheme(0).left, 1, EXACT);

    // Removing the sound also forgets that it failed, so the next load warns again.
    engine.removeSound(ABSENT);
    engine.loadSound(ABSENT);
    record(10);
    EXPECT_EQ(warnings.size(), 2);
}

class PlaylistTest : public SoundManagerTest {
protected:
    struct Start {
        std::string url;
        int time;
    };

    // The property goes in first, as the list is made from it. A second call in one test needs the
    // old list removed before, since an ID in use yields null and a warning.
    void make(ComplexSoundProperty property) {
        engine.createComplexSoundProperty(std::move(property));
        list = engine.createComplexSound(ID, "", "lists");
    }

    /// The items that start within that time.
    std::vector<Start> watch(int milliseconds) {
        std::vector<Start> starts;
        for (int time = 1; time <= milliseconds; ++time) {
            runtime().turn(0.001);
            // A start shows as a channel not met before; an item that began again on a channel
            // already seen would go unnoticed.
            for (const auto& item : list->playList)
                if (item->channel && _seen.insert(item->channel).second)
                    starts.push_back({item->url, time});
        }
        return starts;
    }

    std::vector<std::string> urlsPlayed(int milliseconds) {
        std::vector<std::string> urls;
        for (const Start& start : watch(milliseconds))
            urls.push_back(start.url);
        return urls;
    }

    const std::string ID = "list";
    Ptr<ComplexSound> list;

private:
    // Kept from one `watch` to the next, so an item already playing is not reported twice. Holding
    // the channels also keeps a new one from turning up at the address of an old one.
    std::set<Ptr<SoundChannel>> _seen;
};

TEST_F(PlaylistTest, AdvancesByItselfThroughItsPasses) {
    make({.transitionMaxDelay = 300,
          .transitionDelay = 100,
          .loops = 2,
          .autoTransition = true,
          .startingDelay = 500,
          .sounds = {KNOCK, CHIPS, DEAL}});
    engine.playComplexSound(ID);
    const auto starts = watch(6000);
    ASSERT_EQ(starts.size(), 6);
    EXPECT_EQ(starts[0].time, 500);
    for (std::size_t index = 1; index < starts.size(); ++index) {
        EXPECT_EQ(starts[index].url, list->property.sounds[index % 3]);
        // The gap less the length of the previous file is the pause, drawn between 100 and 300 ms;
        // 99 allows for values cut to whole milliseconds.
        const int pause = starts[index].time - starts[index - 1].time - lengthOf(starts[index - 1].url);
        EXPECT_TRUE(pause >= 99 && pause <= 300) << pause;
    }
    EXPECT_TRUE(engine.isComplexSoundPlaying(ID));
    engine.stopAllSounds();
    EXPECT_FALSE(engine.isComplexSoundPlaying(ID));
}

TEST_F(PlaylistTest, WithoutAutoTransitionMovesOnlyWhenAskedAndNeverPauses) {
    make({.transitionMaxDelay = 20, .transitionDelay = 20, .startingDelay = 70, .sounds = {KNOCK, CHIPS}});
    // Each request plays one item, and the list then waits for the next request. The starting
    // delay of 70 ms goes before the first item, also when the list comes round to it again, and
    // the transition delay of 20 ms before the second. The pause falls within the delay and must
    // not hold the item back.
    for (const auto& [url, wait] : {std::pair{KNOCK, 70}, {CHIPS, 20}, {KNOCK, 70}}) {
        engine.playComplexSound(ID);
        engine.pauseComplexSound(ID);
        EXPECT_THAT(watch(1000), ElementsAre(testing::FieldsAre(url, wait)));
    }
}

TEST_F(PlaylistTest, ShufflesOnceForAllPasses) {
    make({.loops = 2, .shuffleMode = true, .autoTransition = true, .sounds = {KNOCK, CHIPS, DEAL}});
    std::set<std::vector<std::string>> orders;
    for (int run = 0; run < 6; ++run) {
        engine.playComplexSound(ID);
        const auto urls = urlsPlayed(2500);
        ASSERT_EQ(urls.size(), 6);
        EXPECT_THAT(std::span(urls).first(3), testing::UnorderedElementsAre(KNOCK, CHIPS, DEAL));
        EXPECT_TRUE(std::equal(urls.begin() + 3, urls.end(), urls.begin()));
        orders.insert(urls);
        engine.stopComplexSound(ID);
    }
    // If the six possible orders are equally likely, six runs all agree once in 7776 times (6 to
    // the power of 5).
    EXPECT_GT(orders.size(), 1);
}

TEST_F(PlaylistTest, ResumesWhereItWasPausedAtItsVolumeAndGroupRatio) {
    make({.autoTransition = true, .startTime = 1000, .sounds = {THEME}});
    engine.playComplexSound(ID);
    // The item starts when its timer fires, in the first turn of 10 ms, and so with the second.
    record(200);
    engine.pauseAllSounds();
    EXPECT_EQ(deviation(between(record(300), 5, 300)), 0);
    engine.resumeAllSounds();
    engine.setComplexSoundVolume(ID, 0.5);
    engine.setVolumesByGroup("lists", 0.5);
    // From the start time of 1000 ms it has sounded for 200 ms less the first turn of 10, hence
    // 1190; the level is 0.5 x 0.5 = 0.25.
    EXPECT_NEAR(hearTheme(1190).left, 0.25, EXACT);
    engine.setMute(true);
    EXPECT_EQ(hearTheme(1210).left, 0);
}

TEST_F(PlaylistTest, APauseBetweenItemsSkipsNone) {
    make({.transitionMaxDelay = 500, .transitionDelay = 500, .loops = 2, .autoTransition = true, .sounds = {KNOCK}});
    engine.playComplexSound(ID);
    // The knock is over by now and the delay of 500 ms is running. The pause must hold that delay,
    // which would otherwise run out during the silent second.
    record(600);
    engine.pauseComplexSound(ID);
    EXPECT_EQ(deviation(record(1000)), 0);
    // Low enough for the mixer's limiter to leave it alone.
    engine.setComplexSoundVolume(ID, 0.5);
    engine.resumeComplexSound(ID);
    EXPECT_LT(deviation(record(500), heardSound(KNOCK), 0.5), 0.01);
}

TEST_F(PlaylistTest, StaysStoppedWhenItsItemEndsDuringTheStopFade) {
    make({.autoTransition = true, .sounds = {KNOCK, CHIPS}});
    engine.playComplexSound(ID);
    watch(100);
    engine.removeSound(KNOCK);
    // The knock ends well before this fade would, and its end must not be taken as the cue for the
    // chips.
    engine.stopComplexSound(ID, 5000);
    EXPECT_THAT(urlsPlayed(2000), ElementsAre());
}

TEST_F(PlaylistTest, AStopFadeStillEndsItsChannelWhenTheItemIsPlayedAgain) {
    make({.sounds = {THEME}});
    engine.playComplexSound(ID);
    record(100);
    engine.stopComplexSound(ID, 400);
    engine.playComplexSound(ID);
    record(100);
    // The old channel, still fading, and the new one sound side by side until the fade has ended
    // the old one.
    EXPECT_EQ(channels(), 2);
    record(400);
    EXPECT_EQ(channels(), 1);
    EXPECT_TRUE(list->currentItem()->channel->isPlaying());
}

TEST_F(PlaylistTest, AResumeSkipsAFileThatFailedDuringThePause) {
    make({.autoTransition = true, .sounds = {ABSENT, KNOCK}});
    engine.loadSound(ABSENT);
    engine.playComplexSound(ID);
    // No time has passed yet in which the load could fail; the next 100 ms let the failure arrive
    // while the list is paused.
    engine.pauseComplexSound(ID);
    record(100);
    engine.resumeComplexSound(ID);
    EXPECT_THAT(urlsPlayed(1000), ElementsAre(KNOCK));
}

TEST_F(PlaylistTest, SkipsFilesThatFailed) {
    make({.loops = 2, .autoTransition = true, .sounds = {ABSENT, KNOCK}});
    engine.loadSound(ABSENT);
    engine.playComplexSound(ID);
    EXPECT_THAT(urlsPlayed(2000), ElementsAre(KNOCK, KNOCK));

    engine.removeComplexSound(ID);
    make({.sounds = {ABSENT}});
    engine.playComplexSound(ID);
    // With no playable file at all, the list does not start, rather than searching for a next item
    // for ever.
    EXPECT_FALSE(engine.isComplexSoundPlaying(ID));
    EXPECT_THAT(warnings.back(), HasSubstr("Add some sounds into group property to play, complexSoundId : list"));
}

TEST_F(PlaylistTest, WarnsOfMisuse) {
    make({.sounds = {KNOCK}});
    EXPECT_FALSE(engine.createComplexSound(ID, ""));
    engine.resumeComplexSound(ID);
    engine.setComplexSoundItemVolume(KNOCK, "other", 1);
    engine.setComplexSoundItemVolume(CHIPS, ID, 1);
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("is already exists"), HasSubstr("You must to play first"),
                                      HasSubstr("no complex sound, complexSoundId : other"),
                                      HasSubstr("list sound url : " + CHIPS)));
    engine.removeComplexSoundProperty("");
    // A list whose property is unknown throws, and must leave no half-made entry behind.
    EXPECT_ANY_THROW(engine.createComplexSound("other", ""));
    EXPECT_FALSE(engine.hasComplexSound("other"));
}

} // namespace
} // namespace boxcar::test
