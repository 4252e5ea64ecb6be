/*
 * Sends the game's sound notifications and checks both which files the engine starts and what the
 * mixer then puts out. GameSoundTest wires up the proxy, commands and mediator and looks at music,
 * effects and the choice of file. VoiceTurnsTest builds on it with a simulated timeline: requests
 * are made at set times, started files are collected turn by turn, and all the sound heard is
 * compared with a mix computed from those files. Sounds are found by predicting the engine's next
 * id, so both fixtures depend on ids that count up from 1.
 */
#include "game/NotificationList.hpp"
#include "game/pokergame/PokerGameProxy.hpp"
#include "game/sound/SoundCommands.hpp"
#include "game/sound/SoundProxy.hpp"
#include "game/sound/SoundUrls.hpp"
#include "game/sound/VoiceTurns.hpp"
#include "game/view/med/SoundManagerMed.hpp"
#include "platform/audio/Limiter.hpp"
#include "platform/audio/Mixer.hpp"
#include "sound/SoundManager.hpp"
#include "support/SoundFixture.hpp"

namespace boxcar::test {
namespace {

using namespace NotificationList;
using enum PlayerGenderType;

class GameSoundTest : public SoundFixture {
protected:
    // The handlers have to be registered before the notifications that need them are sent. The
    // three volumes differ, so a measured level tells which one was applied.
    GameSoundTest() {
        Facade& facade = Facade::instance();
        facade.registerProxy(create<SoundProxy>());
        facade.registerCommand(INITIALIZE_SOUND_MANAGER, makeCommand<InitializeSoundManagerCMD>);
        facade.registerCommand(SET_MUSIC_VOLUME, makeCommand<SetMusicVolumeCMD>);
        facade.registerCommand(SET_EFFECT_VOLUME, makeCommand<SetEffectVolumeCMD>);
        facade.registerCommand(SET_VOICE_VOLUME, makeCommand<SetVoiceVolumeCMD>);
        facade.registerMediator(create<SoundManagerMed>());
        sendNotification(INITIALIZE_SOUND_MANAGER);
        sendNotification(SET_MUSIC_VOLUME, 0.5);
        sendNotification(SET_EFFECT_VOLUME, 0.25);
        sendNotification(SET_VOICE_VOLUME, VOICES);
    }

    static constexpr double VOICES = 0.75;

    /// The file that the request starts, or "".
    std::string fileFor(std::string_view notification, SoundManagerDataVO request) {
        // Looks under the id that the next sound will get. If nothing started, there is no url and
        // the id stays due for the next request; otherwise the sound is stopped and the count
        // moves on. A sound started without this method puts the count out of step.
        sendNotification(notification, request);
        const auto url = engine.getSimpleSoundUrl(_nextId);
        if (url) {
            EXPECT_TRUE(engine.isSimpleSoundPlaying(_nextId)) << *url;
            engine.stopSimpleSound(_nextId++);
        }
        return url.value_or("");
    }

    // The delay becomes the place in the file at which the music begins: with 55, the first thing
    // heard is 55 ms in.
    static void startMusic(std::string_view name, int delay = 0) {
        sendNotification(START_BACKGROUND_MUSIC, SoundManagerDataVO{.soundName = name, .delay = delay});
    }

    SoundManager& engine = SoundManager::instance();

private:
    int _nextId = 1;
};

TEST_F(GameSoundTest, MusicRunsOnFollowsItsVolumeAndIsReplacedByAnotherTrack) {
    const Frames table = heardSound(SoundUrls::BACKROOM_LOOP);
    sendNotification(CLEAR_BACKGROUND_MUSIC);
    startMusic("poker", 55);
    // Recorded time 5 to 100 matches 60 to 155 of the file because of the 55 ms start. The first 5
    // ms are left out, as a sound swells in.
    EXPECT_LT(deviation(between(record(100), 5, 100), between(table, 60, 155), 0.5), EXACT);

    // Neither the same track again nor an unknown name restarts the music. It goes on from 155 ms,
    // so this recording matches 160 to 255, now at the new volume of 0.125.
    startMusic("poker", 55);
    startMusic("unknown");
    sendNotification(SET_MUSIC_VOLUME, 0.125);
    EXPECT_LT(deviation(between(record(100), 5, 100), between(table, 160, 255), 0.125), EXACT);

    startMusic("menu");
    EXPECT_LT(deviation(between(record(100), 5, 100), between(heardSound(SoundUrls::KOT_MENU), 5, 100), 0.125), EXACT);
    // Playing the old track directly gives an id that is not playing, as the change of music has
    // unloaded it.
    EXPECT_FALSE(engine.isSimpleSoundPlaying(engine.playSimpleSound(SoundUrls::BACKROOM_LOOP)))
        << "its file is dropped";

    runtime().turn(3600);
    EXPECT_GT(deviation(record(500)), 0.001) << "it loops";
    sendNotification(CLEAR_BACKGROUND_MUSIC);
    EXPECT_EQ(deviation(between(record(100), 5, 100)), 0);
    // 0 stands for no background music.
    EXPECT_EQ(proxy<SoundProxy>().getBackgroundSoundId(), 0);
}

TEST_F(GameSoundTest, EffectsAndVoicesKeepTheVolumeTheyStartedWith) {
    sendNotification(PLAY_EFFECT, SoundManagerDataVO{.soundName = "chips"});
    // Sent after the chips have started, so they must still be heard at 0.25; the dealer's line
    // below likewise keeps its 0.75.
    sendNotification(SET_EFFECT_VOLUME, 1.0);
    EXPECT_NEAR(levelOf(record(1000), heardSound(SoundUrls::CHIPS)).left, 0.25, EXACT);

    sendNotification(PLAY_DEALER_SOUND, SoundManagerDataVO{.soundName = "flop"});
    sendNotification(SET_VOICE_VOLUME, 0.0);
    EXPECT_NEAR(levelOf(record(2000), heardSound(SoundUrls::DEALER_FLOP)).left, 0.75, EXACT);

    // Starts after the voice volume went to 0, so this line is silent from its beginning.
    sendNotification(PLAY_PLAYER_SOUND, SoundManagerDataVO{.soundName = "win"});
    EXPECT_EQ(deviation(record(500)), 0);
}

TEST_F(GameSoundTest, EveryRequestHasItsOwnPlayableFile) {
    std::set<std::string> files;
    for (const char* name : {"deal", "chips", "fold", "checkKnock", "click", "sell", "sparkles", "rooster", "trophy",
                             "lose", "win", "splash"})
        files.insert(fileFor(PLAY_EFFECT, {.soundName = name}));
    for (const char* name : {"menu", "poker", "travel"})
        files.insert(fileFor(START_BACKGROUND_MUSIC, {.soundName = name}));
    files.insert(fileFor(START_CITY_BACKGROUND_MUSIC, {.id = 7}));
    for (const std::string street : {"flop", "turn", "river"})
        EXPECT_EQ(fileFor(PLAY_DEALER_SOUND, {.soundName = street}), "sounds/voices/dealer_" + street + ".ogg");
    // Twelve effects, three tracks and one city track make 16 requests, so 16 different names mean
    // that no two share a file.
    EXPECT_EQ(files.size(), 16);
    EXPECT_FALSE(files.contains(""));

    // Each notification has its own names: music is not an effect, and the dealer has no fold and
    // the players no call. Such a request starts nothing.
    EXPECT_EQ(fileFor(PLAY_EFFECT, {.soundName = "menu"}), "");
    EXPECT_EQ(fileFor(PLAY_DEALER_SOUND, {.soundName = "fold"}), "");
    EXPECT_EQ(fileFor(PLAY_PLAYER_SOUND, {.soundName = "call"}), "");
}

TEST_F(GameSoundTest, APlayersVoiceFollowsGenderAndId) {
    // The rows fit the id's remainder by three: 7 leaves 1, 11 leaves 2, and 9 and 45 leave 0,
    // which takes the third voice. Negative ids take the third as well, and a speaker without a
    // gender gets a female voice.
    const std::tuple<std::optional<PlayerGenderType>, int, std::string> speakers[] = {
        {MALE, 7, "male_1"},  {MALE, 11, "male_2"},    {MALE, 9, "male_3"},      {MALE, -1, "male_3"},
        {MALE, -2, "male_3"}, {FEMALE, 7, "female_1"}, {FEMALE, 11, "female_2"}, {std::nullopt, 45, "female_3"}};
    for (const auto& [gender, id, voice] : speakers)
        for (const std::string decision : {"fold", "raise", "check", "bet", "allin", "win"})
            EXPECT_EQ(fileFor(PLAY_PLAYER_SOUND, {.id = id, .soundName = decision, .gender = gender}),
                      "sounds/voices/" + voice + "_" + decision + ".ogg");
}

TEST_F(GameSoundTest, TheDealerAnnouncesOneCallInFive) {
    for (const auto& [gender, url] :
         {std::pair{MALE, SoundUrls::DEALER_MALE_CALL}, {FEMALE, SoundUrls::DEALER_FEMALE_CALL_1}}) {
        int spoken = 0;
        for (int call = 0; call < 2000; ++call)
            spoken += fileFor(PLAY_DEALER_SOUND, {.soundName = "call", .gender = gender}) == url;
        // One in five of 2000 is 400 with a standard deviation of about 18, so 55 allows for some
        // three deviations of chance.
        EXPECT_NEAR(spoken, 400, 55);
    }
}

// Keeps one running timeline for a whole test: the time, the files started and every frame heard
// carry over from one play() or pass() to the next.
class VoiceTurnsTest : public GameSoundTest {
protected:
    struct Start {
        int at;
        std::string file;
        bool operator==(const Start&) const = default;
        friend void PrintTo(const Start& start, std::ostream* out) { *out << start.file << " at " << start.at; }
    };

    // All players here are male, so the id alone picks the voice: 7 is male_1, 11 is male_2 and 9
    // is male_3.
    static void say(std::string_view decision, int id) {
        sendNotification(PLAY_PLAYER_SOUND, SoundManagerDataVO{.id = id, .soundName = decision, .gender = MALE});
    }
    static void announce(std::string_view street) {
        sendNotification(PLAY_DEALER_SOUND, SoundManagerDataVO{.soundName = street});
    }
    /// The dealer names one call in five.
    static void callOften() {
        // With 40 requests the chance that the dealer picks none is 0.8 to the power of 40, about
        // 1 in 7500. If nothing is heard, it is because the lines were dropped.
        for (int call = 0; call < 40; ++call)
            sendNotification(PLAY_DEALER_SOUND, SoundManagerDataVO{.soundName = "call", .gender = MALE});
    }
    static int lengthOf(std::string_view url) { return toInt(framesToMilliseconds(std::ssize(decodeSound(url)))); }
    /// A voice ends in the turn after its last frame, and one that waited for it starts there.
    static int after(int at, std::string_view url) { return (at + lengthOf(url)) / 10 * 10 + 10; }

    /// Lets time pass in turns of 10 ms up to `until`, with the requests of `asks` at their times, and gives every
    /// file that started meanwhile, with its time rounded to the turn. Times are in ms from the first call.
    std::vector<Start> play(int until, std::vector<std::pair<int, std::function<void()>>> asks = {}) {
        std::vector<Start> starts;
        // The clock is kept between calls and `until` is included, so after play(620) the next
        // call begins at 630. A request runs only if its time is a multiple of 10 that has not yet
        // passed.
        for (; _now <= until; _now += 10) {
            for (const auto& [at, ask] : asks)
                if (at == _now)
                    ask();
            // The requests come first, so a file that one of them starts at once is listed with
            // the same time.
            for (const std::string& file : pass(0.01))
                starts.push_back({_now, file});
        }
        expectHeardAsStarted();
        return starts;
    }

    /// Takes the files started since the last turn, then lets `seconds` pass in one turn and hears it.
    std::vector<std::string> pass(double seconds) {
        std::vector<std::string> started;
        // Goes through the ids in order until one has no url, so several files started in the same
        // turn are all found.
        while (const auto url = engine.getSimpleSoundUrl(_nextId)) {
            started.push_back(Path(*url).stem());
            // Nothing of this turn has been heard yet, so the present length of the recording is
            // the frame where the file starts.
            _started.emplace_back(_heard.size(), *url);
            ++_nextId;
        }
        Mixer::instance().setListener(
            [this](auto output) { _heard.insert(_heard.end(), output.begin(), output.end()); });
        // The listener is set for just this turn. A file that starts during it is collected by the
        // next call of pass().
        runtime().turn(seconds);
        Mixer::instance().setListener({});
        return started;
    }

    /// That the speakers played each file that started, at the voice volume from where it started, and nothing
    /// else. The swell of a file's first milliseconds is left aside, and a file that cannot be read is not heard.
    void expectHeardAsStarted() {
        Frames expected(_heard.size());
        std::vector<bool> swelling(_heard.size());
        for (const auto& [from, url] : _started) {
            if (!std::filesystem::exists(runtime().applicationDirectory() / url))
                continue;
            // Kept by url, so a file used several times in a test is rendered once.
            auto& sound = _heardAlone[url];
            if (sound.empty())
                sound = heardSound(url);
            // Stops at the end of the recording, as a voice may still be speaking when the check
            // is made.
            for (std::size_t at = 0; at < sound.size() && from + at < expected.size(); ++at) {
                // Adds to what is there, so files that overlap are expected as their sum.
                expected[from + at].left += static_cast<float>(VOICES) * sound[at].left;
                expected[from + at].right += static_cast<float>(VOICES) * sound[at].right;
                swelling[from + at] = swelling[from + at] || at < SWELL_FRAMES;
            }
        }
        float worst = 0;
        std::size_t where = 0;
        // Looks for the largest difference on either channel and keeps its frame, so that a
        // failure can name the moment.
        for (std::size_t at = 0; at < _heard.size(); ++at)
            if (!swelling[at])
                for (const float difference :
                     {_heard[at].left - expected[at].left, _heard[at].right - expected[at].right})
                    if (std::abs(difference) > worst)
                        std::tie(worst, where) = std::pair(std::abs(difference), at);
        EXPECT_LT(worst, EXACT) << "heard otherwise at " << framesToMilliseconds(toInt(where)) << " ms";
    }

    /// Where each file started, in frames of what was heard.
    std::vector<std::pair<std::size_t, std::string>> _started;

private:
    using Path = std::filesystem::path;
    static constexpr std::size_t SWELL_FRAMES = Limiter::DELAY_FRAMES + 5 * SAMPLE_RATE / 1000;

    int _now = 0;
    // Counts apart from the private counter of the base class, so fileFor() would be out of step
    // in a test that uses pass().
    int _nextId = 1;
    Frames _heard;
    std::map<std::string, Frames> _heardAlone;
};

TEST_F(VoiceTurnsTest, AVoiceWaitsForOneThatEndsSoonAndIsDroppedOtherwiseButAStreetNeverIs) {
    // The end is rounded up to the next turn: a voice of 734 ms gives 740, and one of exactly 740
    // gives 750.
    const int raise = after(0, SoundUrls::MALE_STYLE_1_RAISE);
    // The check and the calls come with nearly the whole raise still to go and are dropped. The
    // fold has 250 ms to wait and speaks when the raise is over.
    EXPECT_EQ(play(raise + 10, {{0, [] { say("raise", 7); }},
                                {0, [] { say("check", 11); }},
                                {10, callOften},
                                {raise - 250, [] { say("fold", 9); }}}),
              (std::vector<Start>{{0, "male_1_raise"}, {raise, "male_3_fold"}}));

    // The two seconds between let the last voice run out, so the next raise starts at once.
    const int second = raise + 2000;
    const int flop = after(second, SoundUrls::MALE_STYLE_1_RAISE);
    EXPECT_EQ(play(flop + 10, {{second, [] { say("raise", 7); }}, {second + 100, [] { announce("flop"); }}}),
              (std::vector<Start>{{second, "male_1_raise"}, {flop, "dealer_flop"}}))
        << "a street waits as long as it takes";

    const int third = flop + 2000;
    const int turn = after(third, SoundUrls::MALE_STYLE_1_RAISE);
    const int river = after(turn, SoundUrls::DEALER_TURN);
    // The fold could have waited its 250 ms, but the turn, asked for 50 ms later, takes its place.
    // The river joins behind the turn and starts when that ends.
    EXPECT_EQ(play(river + 10, {{third, [] { say("raise", 7); }},
                                {turn - 250, [] { say("fold", 9); }},
                                {turn - 200, [] { announce("turn"); }},
                                {turn - 150, [] { announce("river"); }}}),
              (std::vector<Start>{{third, "male_1_raise"}, {turn, "dealer_turn"}, {river, "dealer_river"}}))
        << "a street ends the wait of a player's line, and the next street waits behind it";
    // Lets the river be heard to its end, with the comparison that closes every play().
    play(river + 2000);
}

TEST_F(VoiceTurnsTest, ALineThatMayBeDroppedWaitsForAVoiceWithAtMost300MsLeft) {
    const std::int64_t raise = std::ssize(decodeSound(SoundUrls::MALE_STYLE_1_RAISE));
    // The limit in frames, as one frame decides here; at a rate of 48000 it would be 14400.
    constexpr std::int64_t LONGEST_WAIT = 300 * SAMPLE_RATE / 1000;
    const auto frames = [](std::int64_t count) { return static_cast<double>(count) / SAMPLE_RATE; };
    for (const auto& [left, isHeard] : {std::pair{LONGEST_WAIT, true}, {LONGEST_WAIT + 1, false}}) {
        // A turn of no length collects files without moving time, and shows that nothing is left
        // over from the round before.
        EXPECT_THAT(pass(0), testing::IsEmpty());
        say("raise", 7);
        // Takes in the start of the raise, then plays it until exactly `left` frames remain.
        EXPECT_THAT(pass(frames(raise - left)), testing::ElementsAre("male_1_raise"));
        const std::size_t raiseFrom = _started.back().first;
        say("check", 11);
        // The raise ends within this half second and the waiting check starts. pass() collects
        // before it lets time pass, so the check appears in the next call, whose 1.5 s also let it
        // finish.
        pass(0.5);
        EXPECT_EQ(pass(1.5), isHeard ? std::vector<std::string>{"male_2_check"} : std::vector<std::string>{})
            << left << " frames left";
        if (isHeard) {
            // Measured in frames: the check must not overlap even the last frame of the raise.
            EXPECT_GE(_started.back().first, raiseFrom + raise) << "after the raise";
        }
    }
    expectHeardAsStarted();
}

TEST_F(VoiceTurnsTest, ALineThatThePlayerNeedsWaitsHoweverLongItTakes) {
    const int bet = after(0, SoundUrls::MALE_STYLE_1_RAISE);
    const int win = after(bet, SoundUrls::MALE_STYLE_2_BET);
    // The bet waits for the whole raise, and the win queues behind the bet. The check would have
    // to wait too long. The fold comes 100 ms before the raise ends, but the bet is already next
    // in line.
    EXPECT_EQ(play(win + 10, {{0, [] { say("raise", 7); }},
                              {10, [] { say("bet", 11); }},
                              {20, [] { say("check", 9); }},
                              {bet - 100, [] { say("fold", 9); }},
                              {bet - 50, [] { say("win", 7); }}}),
              (std::vector<Start>{{0, "male_1_raise"}, {bet, "male_2_bet"}, {win, "male_1_win"}}))
        << "a check or a fold goes when it would wait long, or behind a needed line";

    const int second = win + 3000;
    const int secondBet = after(second, SoundUrls::MALE_STYLE_1_RAISE);
    EXPECT_EQ(play(secondBet + 2000, {{second, [] { say("raise", 7); }},
                                      {second + 10, [] { say("bet", 11); }},
                                      {secondBet - 100, [] { say("fold", 9); }}}),
              (std::vector<Start>{{second, "male_1_raise"}, {secondBet, "male_2_bet"}}))
        << "a fold does not wait behind a line that waits, however soon the voice ends";

    // While a lesson plays the table, a bubble may speak of any move.
    auto game = create<PokerGameProxy>();
    Facade::instance().registerProxy(game);
    // From here on a check and a fold are kept like a bet: below, the check waits for the whole
    // raise and the fold waits behind the check.
    game->letLessonDecide(true);
    const int third = secondBet + 3000;
    const int check = after(third, SoundUrls::MALE_STYLE_1_RAISE);
    const int fold = after(check, SoundUrls::MALE_STYLE_2_CHECK);
    EXPECT_EQ(play(fold + 10, {{third, [] { say("raise", 7); }},
                               {third + 10, [] { say("check", 11); }},
                               {third + 20, [] { say("fold", 9); }}}),
              (std::vector<Start>{{third, "male_1_raise"}, {check, "male_2_check"}, {fold, "male_3_fold"}}));
}

TEST_F(VoiceTurnsTest, AVoiceThatCannotPlayGivesItsTurnToTheNext) {
    // A file that is missing from the installation.
    constexpr std::string_view MISSING = "sounds/voices/absent.ogg";
    // Has its own VoiceTurns, with a function that starts any given url, since the notifications
    // reach only the game's known files. It loads the file first, and the id it returns is what
    // the turns go by.
    const auto turns = create<VoiceTurns>([this](const std::string& url, double volume) {
        engine.loadSound(url);
        const int id = engine.playSimpleSound(url);
        engine.setSimpleSoundVolume(id, volume);
        return id;
    });
    const auto ask = [&turns](std::string_view url) { turns->request({.url = std::string(url), .volume = VOICES}); };
    const int bet = after(0, SoundUrls::MALE_STYLE_1_RAISE);
    // The missing file gets its turn when the raise ends and still counts as started, but it makes
    // no sound, so the bet starts in the same turn.
    EXPECT_EQ(play(bet + 10, {{0, [&] { ask(SoundUrls::MALE_STYLE_1_RAISE); }},
                              {10, [&] { ask(MISSING); }},
                              {20, [&] { ask(SoundUrls::MALE_STYLE_2_BET); }}}),
              (std::vector<Start>{{0, "male_1_raise"}, {bet, "absent"}, {bet, "male_2_bet"}}));
    EXPECT_TRUE(turns->isSpeaking());

    // A second after the bet has ended nobody is speaking, so the missing file is tried at once
    // and must not hold up the win.
    const int second = after(bet, SoundUrls::MALE_STYLE_2_BET) + 1000;
    EXPECT_EQ(play(second + 10, {{second, [&] { ask(MISSING); }}, {second, [&] { ask(SoundUrls::MALE_STYLE_1_WIN); }}}),
              (std::vector<Start>{{second, "absent"}, {second, "male_1_win"}}))
        << "nothing waits for it";
}

TEST_F(VoiceTurnsTest, TheMusicStepsBackWhileAVoiceSpeaks) {
    const Frames table = heardSound(SoundUrls::BACKROOM_LOOP);
    startMusic("poker", 55);
    // The music is 55 ms into its file; the voice has it 10 dB down within 60 ms.
    const Frames during = record(500);
    EXPECT_LT(deviation(between(during, 5, 500), between(table, 60, 555), 0.5), EXACT) << "before the voice";
    announce("flop");
    const Frames speaking = record(500);
    // A drop of 10 dB is a factor of 0.316, so the music goes from 0.5 to about 0.158. The first
    // 100 ms are skipped, as the music is still sinking. The voice is in this recording too, so
    // the level of the music is measured and not its deviation.
    EXPECT_NEAR(levelOf(between(speaking, 100, 500), between(table, 655, 1055)).left, 0.5 * 0.316, 0.02);

    // Once the voice has ended, the music comes back over 600 ms.
    record(lengthOf(SoundUrls::DEALER_FLOP) + 700);
    // The music has run 55 + 500 + 500 ms and then the length of the voice and 700 more. That is
    // 1200 ms after the voice ended, twice what the return takes.
    const int at = 1055 + lengthOf(SoundUrls::DEALER_FLOP) + 700;
    EXPECT_LT(deviation(between(record(300), 0, 300), between(table, at, at + 300), 0.5), EXACT) << "and after it";
}

TEST_F(VoiceTurnsTest, TheMusicStepsBackUnderTheKnockAndTheChipsButNotUnderTheDeal) {
    const Frames table = heardSound(SoundUrls::BACKROOM_LOOP);
    startMusic("poker", 55);
    record(1000);
    // The place in the music file at the start of the next recording: 55 ms plus the second just
    // recorded.
    int musicAt = 1055;
    for (const auto& [effect, url, ducking] : {std::tuple{"checkKnock", SoundUrls::CHECK_KNOCK, 0.316},
                                               {"chips", SoundUrls::CHIPS, 0.316},
                                               {"deal", SoundUrls::DEAL_CARDS, 1.0}}) {
        sendNotification(PLAY_EFFECT, SoundManagerDataVO{.soundName = effect});
        const int length = lengthOf(url);
        // What is heard less the effect, at the effects volume, is the music.
        Frames music = record(length + 400);
        const Frames played = heardSound(url);
        // 0.25 is the effects volume set by the fixture; with another volume, some of the effect
        // would remain in the music.
        for (std::size_t at = 0; at < played.size(); ++at)
            music[at] = {music[at].left - 0.25f * played[at].left, music[at].right - 0.25f * played[at].right};
        const auto levelAt = [&](int from, int to) {
            return levelOf(between(music, from, to), between(table, musicAt + from, musicAt + to)).left;
        };
        // The music must be down within 20 ms of the start of a knock or the chips. For the deal
        // the factor is 1, so it stays at 0.5.
        EXPECT_NEAR(levelAt(20, length), 0.5 * ducking, 0.01) << effect;
        // 300 ms after the effect the music must be fully back, sooner than after a voice.
        EXPECT_NEAR(levelAt(length + 300, length + 400), 0.5, EXACT) << effect << " has ended";
        // Moves on by exactly what was recorded, or the next effect would be compared with the
        // wrong part of the track.
        musicAt += length + 400;
    }
}

TEST_F(GameSoundTest, OutsideAudioMutesAndThenRestoresTheEarlierMute) {
    SoundProxy& sound = proxy<SoundProxy>();
    for (const bool wasMuted : {false, true}) {
        sound.setMute(wasMuted);
        sound.setIsBackgroundSoundActive(true);
        // The repeated call must not take the mute that outside audio caused for the user's own,
        // or the sound would stay off afterwards.
        sound.setIsBackgroundSoundActive(true);
        // Asking for sound while outside audio plays changes neither the present silence nor the
        // mute that comes back: with wasMuted true, the engine is still muted at the end.
        sound.setMute(false);
        EXPECT_TRUE(engine.isMute());
        sound.setIsBackgroundSoundActive(false);
        EXPECT_EQ(engine.isMute(), wasMuted);
    }
}

} // namespace
} // namespace boxcar::test
