#include "game/NotificationList.hpp"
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
    const Frames table = decodeSound(SoundUrls::BACKROOM_LOOP);
    sendNotification(CLEAR_BACKGROUND_MUSIC);
    startMusic("poker", 55);
    EXPECT_LT(deviation(between(record(100), 5, 100), between(table, 60, 155), 0.5), EXACT);

    startMusic("poker", 55);
    startMusic("unknown");
    sendNotification(SET_MUSIC_VOLUME, 0.125);
    EXPECT_LT(deviation(between(record(100), 5, 100), between(table, 160, 255), 0.125), EXACT);

    startMusic("menu");
    EXPECT_LT(deviation(between(record(100), 5, 100), between(decodeSound(SoundUrls::KOT_MENU), 5, 100), 0.125), EXACT);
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
    EXPECT_NEAR(levelOf(record(1000), decodeSound(SoundUrls::CHIPS)).left, 0.25, EXACT);

    sendNotification(PLAY_DEALER_SOUND, SoundManagerDataVO{.soundName = "flop"});
    sendNotification(SET_VOICE_VOLUME, 0.0);
    EXPECT_NEAR(levelOf(record(2000), decodeSound(SoundUrls::DEALER_FLOP)).left, 0.75, EXACT);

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
