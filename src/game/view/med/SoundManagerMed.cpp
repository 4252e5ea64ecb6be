/*
 * Plays sounds in answer to notifications. The constructor binds each request to a method, which
 * looks the name up in a constant table and takes the volume from the sound proxy. Music and
 * effects start at once, while voices are handed to `VoiceTurns`, which calls back into `play`.
 * Voices and some effects lower the music: `duckMusic` works out from both whether it should be
 * down, and is called whenever either may have changed.
 */
#include "game/view/med/SoundManagerMed.hpp"

#include "game/NotificationList.hpp"
#include "game/pokergame/PokerGameProxy.hpp"
#include "game/sound/SoundProxy.hpp"
#include "game/sound/SoundUrls.hpp"
#include "game/sound/VoiceTurns.hpp"
#include "platform/audio/SoundChannel.hpp"
#include "platform/mvc/Facade.hpp"
#include "platform/runtime/Runtime.hpp"
#include "records/DecisionType.hpp"
#include "records/Street.hpp"
#include "sound/SoundManager.hpp"

#include <algorithm>
#include <span>

namespace boxcar {

namespace {

using namespace SoundUrls;

// Given to a track as its loop count; effects and voices keep the default of 0.
constexpr int BACKGROUND_PLAYS = 999;
constexpr int CALLS_PER_ANNOUNCEMENT = 5;

/// The music steps back under a voice by 10 dB, so that every line stands well clear of it. It gives way over the
/// voice's first word and comes back once the table is quiet, both slowly enough not to be heard as a jump.
constexpr double MUSIC_UNDER_VOICE = 0.316;
constexpr double DUCKING_MS = 60;
constexpr double RETURN_MS = 600;

/// The knock and the chips are short and quieter than the music: it steps back as far for them too, under their first
/// strike, and comes back sooner after them than after a line.
constexpr std::array EFFECTS_OVER_MUSIC{SoundNames::CHECK_KNOCK, SoundNames::CHIPS};
constexpr double EFFECT_DUCKING_MS = 15;
constexpr double EFFECT_RETURN_MS = 250;

// One row of a lookup table. The views own nothing, so they must refer to text that outlives the
// tables.
struct NamedSound {
    std::string_view name;
    std::string_view url;
};

// The city loop has no row, because it is started by a notification of its own that needs no name.
constexpr NamedSound TRACKS[] = {
    {SoundNames::MENU_BACKGROUND, KOT_MENU},
    {SoundNames::POKER_BACKGROUND, BACKROOM_LOOP},
    {SoundNames::TRAVEL_BACKGROUND, TRAVEL_LOOP},
};

// The splash sound stands here and not among the tracks: it plays without loops, at the effects
// volume, and leaves the running music alone.
constexpr NamedSound EFFECTS[] = {
    {SoundNames::DEAL, DEAL_CARDS},         {SoundNames::CHIPS, CHIPS},           {SoundNames::FOLD, FOLD},
    {SoundNames::CHECK_KNOCK, CHECK_KNOCK}, {SoundNames::CLICK, INTERFACE_CLICK}, {SoundNames::SELL, SELL},
    {SoundNames::SPARKLES, SPARKLES},       {SoundNames::ROOSTER, ROOSTER},       {SoundNames::TROPHY, TROPHY},
    {SoundNames::PLAYER_LOSE, PLAYER_LOSE}, {SoundNames::PLAYER_WIN, PLAYER_WIN}, {SoundNames::SPLASH_BACKGROUND, LOGO},
};

// A call is not listed, since `playDealerVoice` picks its file by chance and gender.
constexpr NamedSound STREETS[] = {
    {toText(DealerState::FLOP), DEALER_FLOP},
    {toText(DealerState::TURN), DEALER_TURN},
    {toText(DealerState::RIVER), DEALER_RIVER},
};

/// The columns of the voice tables; their rows are the styles.
constexpr std::array SPOKEN_DECISIONS{toText(DecisionType::FOLD),   toText(DecisionType::RAISE),
                                      toText(DecisionType::CHECK),  toText(DecisionType::BET),
                                      toText(DecisionType::ALL_IN), SoundNames::PLAYER_WIN};
// Both voice tables need this many rows, and `styleRow` stays below it.
constexpr int STYLE_COUNT = 3;

// The entries follow the order of `SPOKEN_DECISIONS`, whose index picks the column. Reorder one
// without the others and players announce the wrong move.
constexpr std::string_view MALE_VOICES[STYLE_COUNT][SPOKEN_DECISIONS.size()] = {
    {MALE_STYLE_1_FOLD, MALE_STYLE_1_RAISE, MALE_STYLE_1_CHECK, MALE_STYLE_1_BET, MALE_STYLE_1_ALLIN, MALE_STYLE_1_WIN},
    {MALE_STYLE_2_FOLD, MALE_STYLE_2_RAISE, MALE_STYLE_2_CHECK, MALE_STYLE_2_BET, MALE_STYLE_2_ALLIN, MALE_STYLE_2_WIN},
    {MALE_STYLE_3_FOLD, MALE_STYLE_3_RAISE, MALE_STYLE_3_CHECK, MALE_STYLE_3_BET, MALE_STYLE_3_ALLIN, MALE_STYLE_3_WIN},
};

// Also serves a player whose gender is not given, since only MALE selects the other table.
constexpr std::string_view FEMALE_VOICES[STYLE_COUNT][SPOKEN_DECISIONS.size()] = {
    {FEMALE_STYLE_1_FOLD, FEMALE_STYLE_1_RAISE, FEMALE_STYLE_1_CHECK, FEMALE_STYLE_1_BET, FEMALE_STYLE_1_ALLIN,
     FEMALE_STYLE_1_WIN},
    {FEMALE_STYLE_2_FOLD, FEMALE_STYLE_2_RAISE, FEMALE_STYLE_2_CHECK, FEMALE_STYLE_2_BET, FEMALE_STYLE_2_ALLIN,
     FEMALE_STYLE_2_WIN},
    {FEMALE_STYLE_3_FOLD, FEMALE_STYLE_3_RAISE, FEMALE_STYLE_3_CHECK, FEMALE_STYLE_3_BET, FEMALE_STYLE_3_ALLIN,
     FEMALE_STYLE_3_WIN},
};

// An unknown name gives no value, which lets callers skip it instead of playing a wrong file.
std::optional<std::string_view> findUrl(std::span<const NamedSound> sounds, std::string_view name) {
    const auto found = std::ranges::find(sounds, name, &NamedSound::name);
    return found == sounds.end() ? std::nullopt : std::optional(found->url);
}

/// The user's id is negative, and so has the last style.
int styleRow(int playerId) {
    // In C++ the remainder takes the sign of the id, so it can be negative and must not be used as
    // an index. Ids 1, 2 and 3 give rows 0, 1 and 2, and 4 starts again at 0; -1 leaves -1, which
    // becomes 3 - 1 = 2.
    const int remainder = playerId % STYLE_COUNT;
    return (remainder > 0 ? remainder : STYLE_COUNT) - 1;
}

// The volume can only be set once the sound has an id, hence after the start. The id returned is
// what later finds the channel or stops the sound.
int play(std::string_view url, double volume, int startTime = 0, int loops = 0) {
    SoundManager& engine = SoundManager::instance();
    engine.loadSound(url);
    const int id = engine.playSimpleSound(url, startTime, loops);
    engine.setSimpleSoundVolume(id, volume);
    return id;
}

/// Only a line that says no more than the seat's box may be dropped: a check, a fold or a call. A street, a bet, a
/// raise, an all in and a win are always heard. While a lesson plays the table, a bubble that follows may speak of any
/// move, so every line is heard.
bool mayBeDropped(std::string_view line) {
    // Covers lines of the dealer and of the players alike, as both pass their names through here.
    constexpr std::array DROPPABLE{toText(DecisionType::CHECK), toText(DecisionType::FOLD), toText(DecisionType::CALL)};
    if (std::ranges::find(DROPPABLE, line) == DROPPABLE.end())
        return false;
    // Looked up by name because the proxy may be absent; with no game there is no lesson to
    // protect, and the line may be dropped. The answer is fixed when the line is requested, not
    // when its turn comes.
    const auto game = std::dynamic_pointer_cast<PokerGameProxy>(Facade::instance().retrieveProxy(PokerGameProxy::NAME));
    return !game || !game->isLessonDeciding();
}

} // namespace

SoundManagerMed::SoundManagerMed()
    : Mediator(NAME),
      _voices(create<VoiceTurns>([](const std::string& url, double volume) { return play(url, volume); })) {
    // The flag passed in is ignored: a voice that ends must not raise the music while an effect
    // still needs it low, so `duckMusic` checks both.
    _voices->onSpeakingChanged = [this](bool) { duckMusic(); };
    // Unwraps the notification's body for the handlers. The inner lambda copies the handler,
    // because it runs long after this constructor has returned.
    const auto handleRequest = [this](std::string_view name, auto handler) {
        handle(name,
               [handler](const Notification& notification) { handler(notification.body.as<SoundManagerDataVO>()); });
    };
    using namespace NotificationList;
    using Request = const SoundManagerDataVO&;
    handleRequest(PLAY_EFFECT, [this](Request request) { playEffect(request.soundName); });
    handleRequest(PLAY_DEALER_SOUND, [this](Request request) { playDealerVoice(request.soundName, request.gender); });
    handleRequest(PLAY_PLAYER_SOUND,
                  [this](Request request) { playPlayerVoice(request.gender, request.id, request.soundName); });
    // An unknown track name leaves the current music running.
    handleRequest(START_BACKGROUND_MUSIC, [this](Request request) {
        if (const auto url = findUrl(TRACKS, request.soundName))
            startBackgroundMusic(*url, request.delay);
    });
    handleRequest(START_CITY_BACKGROUND_MUSIC,
                  [this](Request request) { startBackgroundMusic(OUTSIDE_LOOP, request.delay); });
    handle(CLEAR_BACKGROUND_MUSIC, [this] { clearBackgroundMusic(); });
}

void SoundManagerMed::onRegister() {
    // The methods use this pointer unchecked, so registration has to come before the first
    // request.
    _soundProxy = share(&proxy<SoundProxy>());
}

void SoundManagerMed::startBackgroundMusic(std::string_view url, int startTime) {
    const SoundManager& engine = SoundManager::instance();
    const int runningId = _soundProxy->getBackgroundSoundId();
    // Both tests are needed: asking again for the running track must not restart it, but one that
    // has stopped has to be started anew.
    if (engine.getSimpleSoundUrl(runningId) == url && engine.isSimpleSoundPlaying(runningId))
        return;
    // Must come before the new id is stored, or the old track would play on with nothing left to
    // stop it by.
    clearBackgroundMusic();
    _soundProxy->setBackgroundSoundId(play(url, _soundProxy->getBackgroundVolume(), startTime, BACKGROUND_PLAYS));
    // The new channel has not been lowered yet, whatever the old one was. Clearing the flag lets
    // the next call see a change if a voice is speaking, and lower the track at once instead of
    // gliding down from full volume.
    _isMusicDucked = false;
    duckMusic(true);
}

void SoundManagerMed::clearBackgroundMusic() {
    SoundManager& engine = SoundManager::instance();
    const int id = _soundProxy->getBackgroundSoundId();
    // No url means that the stored id belongs to no sound, so a repeated clear does nothing.
    const auto url = engine.getSimpleSoundUrl(id);
    if (!url)
        return;
    engine.stopSimpleSound(id);
    engine.removeSound(*url);
    _soundProxy->setBackgroundSoundId(0);
}

void SoundManagerMed::playEffect(std::string_view effect) {
    const auto url = findUrl(EFFECTS, effect);
    if (!url)
        return;
    const int id = play(*url, _soundProxy->getEffectsVolume());
    const auto channel = SoundManager::instance().getSimpleSoundChannel(id);
    // Other effects end here: they play without touching the music, as does one whose channel is
    // missing or already silent.
    if (!channel || !channel->isPlaying() || std::ranges::find(EFFECTS_OVER_MUSIC, effect) == EFFECTS_OVER_MUSIC.end())
        return;
    // The channel has to be in the list before `duckMusic` runs, since the list is what it
    // consults.
    _effectsOverMusic.push_back(channel);
    channel->addEventListener(SoundChannel::SOUND_COMPLETE, this, [this] { duckMusic(); });
    duckMusic();
}

void SoundManagerMed::playDealerVoice(std::string_view dealerSound, std::optional<PlayerGenderType> playerGender) {
    auto url = findUrl(STREETS, dealerSound);
    // `below(5)` yields 0 to 4 and only 4 speaks. The draw is made for calls alone, so streets use
    // up no random number. On the other four the url stays empty and nothing is requested.
    if (dealerSound == toText(DecisionType::CALL) &&
        Runtime::instance().random().below(CALLS_PER_ANNOUNCEMENT) == CALLS_PER_ANNOUNCEMENT - 1)
        url = playerGender == PlayerGenderType::MALE ? DEALER_MALE_CALL : DEALER_FEMALE_CALL_1;
    if (url)
        _voices->request({.url = std::string(*url),
                          .volume = _soundProxy->getVoicesVolume(),
                          .mayBeDropped = mayBeDropped(dealerSound)});
}

void SoundManagerMed::playPlayerVoice(std::optional<PlayerGenderType> gender, int playerIndex,
                                      std::string_view playerDecision) {
    // The position found doubles as the column of the voice table. A call is not in the list, so
    // the player stays silent and the dealer may speak instead.
    const auto decision = std::ranges::find(SPOKEN_DECISIONS, playerDecision);
    if (decision == SPOKEN_DECISIONS.end())
        return;
    const auto& voices = gender == PlayerGenderType::MALE ? MALE_VOICES : FEMALE_VOICES;
    // For a male player 5 who raises, the row is 5 % 3 - 1 = 1 and the column 1, which is
    // `MALE_STYLE_2_RAISE`.
    _voices->request({.url = std::string(voices[styleRow(playerIndex)][decision - SPOKEN_DECISIONS.begin()]),
                      .volume = _soundProxy->getVoicesVolume(),
                      .mayBeDropped = mayBeDropped(playerDecision)});
}

// Works from the current state instead of counting starts and ends, so extra calls do no harm.
void SoundManagerMed::duckMusic(bool isAtOnce) {
    // The completion event does not say which effect ended, so every silent channel is cleared out
    // before the list is tested.
    std::erase_if(_effectsOverMusic, [](const auto& channel) { return !channel->isPlaying(); });
    const bool isDucked = _voices->isSpeaking() || !_effectsOverMusic.empty();
    // Has to precede the exchange below, as it needs the previous ducked state. The memory of a
    // voice lasts while the music stays down: if chips outlast a line, the music still returns at
    // the slow pace.
    _hasVoiceSpoken = (_hasVoiceSpoken && _isMusicDucked) || _voices->isSpeaking();
    // A voice that begins while an effect already holds the music down changes nothing, so no
    // second glide starts.
    if (isDucked == std::exchange(_isMusicDucked, isDucked))
        return;
    const auto music = SoundManager::instance().getSimpleSoundChannel(_soundProxy->getBackgroundSoundId());
    if (!music)
        return;
    // Going down takes 60 ms for a voice and 15 ms for effects alone; coming back takes 600 ms
    // after a voice and 250 ms otherwise.
    const double glide = isDucked ? (_voices->isSpeaking() ? DUCKING_MS : EFFECT_DUCKING_MS)
                                  : (_hasVoiceSpoken ? RETURN_MS : EFFECT_RETURN_MS);
    // The factor 0.316 is 10^(-10/20), a drop of 10 dB in amplitude.
    music->duck(isDucked ? MUSIC_UNDER_VOICE : 1, isAtOnce ? 0 : glide);
}

} // namespace boxcar
