#include "game/NotificationList.hpp"
#include "game/pokergame/PokerGameProxy.hpp"
#include "game/sound/SoundCommands.hpp"
#include "game/sound/SoundProxy.hpp"
#include "game/sound/SoundUrls.hpp"
#include "game/view/med/SoundManagerMed.hpp"
#include "sound/SoundManager.hpp"
#include "support/SoundFixture.hpp"

namespace boxcar::test {
namespace {

using namespace NotificationList;
using enum PlayerGenderType;

class GameSoundTest : public SoundFixture {
protected:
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
        sendNotification(SET_VOICE_VOLUME, 0.75);
    }

    /// The file that the request starts, or "".
    std::string fileFor(std::string_view notification, SoundManagerDataVO request) {
        sendNotification(notification, request);
        const auto url = engine.getSimpleSoundUrl(_nextId);
        if (url) {
            EXPECT_TRUE(engine.isSimpleSoundPlaying(_nextId)) << *url;
            engine.stopSimpleSound(_nextId++);
        }
        return url.value_or("");
    }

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
    EXPECT_LT(deviation(between(record(100), 5, 100), between(table, 60, 155), 0.5), EXACT);

    startMusic("poker", 55);
    startMusic("unknown");
    sendNotification(SET_MUSIC_VOLUME, 0.125);
    EXPECT_LT(deviation(between(record(100), 5, 100), between(table, 160, 255), 0.125), EXACT);

    startMusic("menu");
    EXPECT_LT(deviation(between(record(100), 5, 100), between(heardSound(SoundUrls::KOT_MENU), 5, 100), 0.125), EXACT);
    EXPECT_FALSE(engine.isSimpleSoundPlaying(engine.playSimpleSound(SoundUrls::BACKROOM_LOOP)))
        << "its file is dropped";

    runtime().turn(3600);
    EXPECT_GT(deviation(record(500)), 0.001) << "it loops";
    sendNotification(CLEAR_BACKGROUND_MUSIC);
    EXPECT_EQ(deviation(between(record(100), 5, 100)), 0);
    EXPECT_EQ(proxy<SoundProxy>().getBackgroundSoundId(), 0);
}

TEST_F(GameSoundTest, EffectsAndVoicesKeepTheVolumeTheyStartedWith) {
    sendNotification(PLAY_EFFECT, SoundManagerDataVO{.soundName = "chips"});
    sendNotification(SET_EFFECT_VOLUME, 1.0);
    EXPECT_NEAR(levelOf(record(1000), heardSound(SoundUrls::CHIPS)).left, 0.25, EXACT);

    sendNotification(PLAY_DEALER_SOUND, SoundManagerDataVO{.soundName = "flop"});
    sendNotification(SET_VOICE_VOLUME, 0.0);
    EXPECT_NEAR(levelOf(record(2000), heardSound(SoundUrls::DEALER_FLOP)).left, 0.75, EXACT);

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
    EXPECT_EQ(files.size(), 16);
    EXPECT_FALSE(files.contains(""));

    EXPECT_EQ(fileFor(PLAY_EFFECT, {.soundName = "menu"}), "");
    EXPECT_EQ(fileFor(PLAY_DEALER_SOUND, {.soundName = "fold"}), "");
    EXPECT_EQ(fileFor(PLAY_PLAYER_SOUND, {.soundName = "call"}), "");
}

TEST_F(GameSoundTest, APlayersVoiceFollowsGenderAndId) {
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
        EXPECT_NEAR(spoken, 400, 55);
    }
}

class VoiceTurnsTest : public GameSoundTest {
protected:
    struct Start {
        int at;
        std::string file;
        bool operator==(const Start&) const = default;
        friend void PrintTo(const Start& start, std::ostream* out) { *out << start.file << " at " << start.at; }
    };

    static void say(std::string_view decision, int id) {
        sendNotification(PLAY_PLAYER_SOUND, SoundManagerDataVO{.id = id, .soundName = decision, .gender = MALE});
    }
    static void announce(std::string_view street) {
        sendNotification(PLAY_DEALER_SOUND, SoundManagerDataVO{.soundName = street});
    }
    static int lengthOf(std::string_view url) { return toInt(framesToMilliseconds(std::ssize(decodeSound(url)))); }

    /// Lets time pass in turns of 10 ms up to `until`, with the requests of `asks` at their times, and gives every
    /// file that started meanwhile, with its time rounded to the turn. Times are in ms from the first call.
    std::vector<Start> play(int until, std::vector<std::pair<int, std::function<void()>>> asks = {}) {
        std::vector<Start> starts;
        for (; _now <= until; _now += 10) {
            for (const auto& [at, ask] : asks)
                if (at == _now)
                    ask();
            while (const auto url = engine.getSimpleSoundUrl(_nextId)) {
                starts.push_back({_now, std::string(Path(*url).stem())});
                ++_nextId;
            }
            runtime().turn(0.01);
        }
        return starts;
    }

private:
    using Path = std::filesystem::path;
    int _now = 0;
    int _nextId = 1;
};

TEST_F(VoiceTurnsTest, AVoiceWaitsForOneThatEndsSoonAndIsDroppedOtherwiseButAStreetNeverIs) {
    // A voice ends in the turn after its last frame, and the one that waited starts there.
    const auto after = [](int at, std::string_view url) { return (at + lengthOf(url)) / 10 * 10 + 10; };
    const int raise = after(0, SoundUrls::MALE_STYLE_1_RAISE);
    EXPECT_EQ(
        play(raise + 10,
             {{0, [] { say("raise", 7); }}, {0, [] { say("check", 11); }}, {raise - 250, [] { say("fold", 9); }}}),
        (std::vector<Start>{{0, "male_1_raise"}, {raise, "male_3_fold"}}));

    const int second = raise + 2000;
    const int flop = after(second, SoundUrls::MALE_STYLE_1_RAISE);
    EXPECT_EQ(play(flop + 10, {{second, [] { say("raise", 7); }}, {second + 100, [] { announce("flop"); }}}),
              (std::vector<Start>{{second, "male_1_raise"}, {flop, "dealer_flop"}}))
        << "a street waits as long as it takes";

    const int third = flop + 2000;
    const int turn = after(third, SoundUrls::MALE_STYLE_1_RAISE);
    const int river = after(turn, SoundUrls::DEALER_TURN);
    EXPECT_EQ(play(river + 10, {{third, [] { say("raise", 7); }},
                                {turn - 250, [] { say("fold", 9); }},
                                {turn - 200, [] { announce("turn"); }},
                                {turn - 150, [] { announce("river"); }}}),
              (std::vector<Start>{{third, "male_1_raise"}, {turn, "dealer_turn"}, {river, "dealer_river"}}))
        << "a street ends the wait of a player's line, and the next street waits behind it";
}

TEST_F(VoiceTurnsTest, ALineThatThePlayerNeedsWaitsHoweverLongItTakes) {
    const auto after = [](int at, std::string_view url) { return (at + lengthOf(url)) / 10 * 10 + 10; };
    const int bet = after(0, SoundUrls::MALE_STYLE_1_RAISE);
    const int win = after(bet, SoundUrls::MALE_STYLE_2_BET);
    EXPECT_EQ(play(win + 10, {{0, [] { say("raise", 7); }},
                              {10, [] { say("bet", 11); }},
                              {20, [] { say("check", 9); }},
                              {bet - 100, [] { say("fold", 9); }},
                              {bet - 50, [] { say("win", 7); }}}),
              (std::vector<Start>{{0, "male_1_raise"}, {bet, "male_2_bet"}, {win, "male_1_win"}}))
        << "a check or a fold goes when it would wait long, or behind a needed line";

    // While a lesson plays the table, a bubble may speak of any move.
    auto game = create<PokerGameProxy>();
    Facade::instance().registerProxy(game);
    game->letLessonDecide(true);
    const int second = win + 3000;
    const int check = after(second, SoundUrls::MALE_STYLE_1_RAISE);
    const int fold = after(check, SoundUrls::MALE_STYLE_2_CHECK);
    EXPECT_EQ(play(fold + 10, {{second, [] { say("raise", 7); }},
                               {second + 10, [] { say("check", 11); }},
                               {second + 20, [] { say("fold", 9); }}}),
              (std::vector<Start>{{second, "male_1_raise"}, {check, "male_2_check"}, {fold, "male_3_fold"}}));
}

TEST_F(VoiceTurnsTest, TheMusicStepsBackWhileAVoiceSpeaks) {
    const Frames table = heardSound(SoundUrls::BACKROOM_LOOP);
    startMusic("poker", 55);
    // The music is 55 ms into its file; the voice has it 10 dB down within 60 ms.
    const Frames during = record(500);
    EXPECT_LT(deviation(between(during, 5, 500), between(table, 60, 555), 0.5), EXACT) << "before the voice";
    announce("flop");
    const Frames speaking = record(500);
    EXPECT_NEAR(levelOf(between(speaking, 100, 500), between(table, 655, 1055)).left, 0.5 * 0.316, 0.02);

    // Once the voice has ended, the music comes back over 600 ms.
    record(lengthOf(SoundUrls::DEALER_FLOP) + 700);
    const int at = 1055 + lengthOf(SoundUrls::DEALER_FLOP) + 700;
    EXPECT_LT(deviation(between(record(300), 0, 300), between(table, at, at + 300), 0.5), EXACT) << "and after it";
}

TEST_F(VoiceTurnsTest, TheMusicStepsBackUnderTheKnockAndTheChipsButNotUnderTheDeal) {
    const Frames table = heardSound(SoundUrls::BACKROOM_LOOP);
    startMusic("poker", 55);
    record(1000);
    int musicAt = 1055;
    for (const auto& [effect, url, ducking] : {std::tuple{"checkKnock", SoundUrls::CHECK_KNOCK, 0.316},
                                               {"chips", SoundUrls::CHIPS, 0.316},
                                               {"deal", SoundUrls::DEAL_CARDS, 1.0}}) {
        sendNotification(PLAY_EFFECT, SoundManagerDataVO{.soundName = effect});
        const int length = lengthOf(url);
        // What is heard less the effect, at the effects volume, is the music.
        Frames music = record(length + 400);
        const Frames played = heardSound(url);
        for (std::size_t at = 0; at < played.size(); ++at)
            music[at] = {music[at].left - 0.25f * played[at].left, music[at].right - 0.25f * played[at].right};
        const auto levelAt = [&](int from, int to) {
            return levelOf(between(music, from, to), between(table, musicAt + from, musicAt + to)).left;
        };
        EXPECT_NEAR(levelAt(20, length), 0.5 * ducking, 0.01) << effect;
        EXPECT_NEAR(levelAt(length + 300, length + 400), 0.5, EXACT) << effect << " has ended";
        musicAt += length + 400;
    }
}

TEST_F(GameSoundTest, OutsideAudioMutesAndThenRestoresTheEarlierMute) {
    SoundProxy& sound = proxy<SoundProxy>();
    for (const bool wasMuted : {false, true}) {
        sound.setMute(wasMuted);
        sound.setIsBackgroundSoundActive(true);
        sound.setIsBackgroundSoundActive(true);
        sound.setMute(false);
        EXPECT_TRUE(engine.isMute());
        sound.setIsBackgroundSoundActive(false);
        EXPECT_EQ(engine.isMute(), wasMuted);
    }
}

} // namespace
} // namespace boxcar::test
