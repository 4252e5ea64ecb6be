#pragma once

#include "game/sound/SoundManagerDataVO.hpp"
#include "platform/mvc/Mediator.hpp"

namespace boxcar {

class SoundChannel;
class SoundProxy;
class VoiceTurns;

/// Answers the sound requests: chooses the file and plays it at the user's volume. An unknown name plays nothing.
class SoundManagerMed final : public Mediator {
public:
    static constexpr std::string_view NAME = "SoundManagerMed";

    SoundManagerMed();
    void onRegister() override;

    static std::string_view getSoundUrl(std::string_view soundPath) { return soundPath; }

    /// Replaces the running track, unless that is the one asked for. Every pass begins `startTime` ms in.
    void startBackgroundMusic(std::string_view url, int startTime);
    void clearBackgroundMusic();
    void playEffect(std::string_view effect);
    /// The dealer announces every street, and one call in five. One voice speaks at a time (`VoiceTurns`), and only a
    /// line that the seat's box shows as well may be dropped.
    void playDealerVoice(std::string_view dealerSound, std::optional<PlayerGenderType> playerGender);
    /// `playerIndex` is the player's id, which picks one of the gender's three voices.
    void playPlayerVoice(std::optional<PlayerGenderType> gender, int playerIndex, std::string_view playerDecision);

private:
    /// Has the music step back while a voice speaks or an effect that must be heard over it plays, and come back when
    /// neither does.
    void duckMusic(bool isAtOnce = false);

    Ptr<SoundProxy> _soundProxy;
    Ptr<VoiceTurns> _voices;
    std::vector<Ptr<SoundChannel>> _effectsOverMusic;
    bool _isMusicDucked = false;
    /// Whether a voice has spoken while the music was down, rather than effects alone.
    bool _hasVoiceSpoken = false;
};

} // namespace boxcar
