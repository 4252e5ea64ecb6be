#include "game/sound/VoiceTurns.hpp"

#include "platform/audio/SoundChannel.hpp"
#include "sound/SoundManager.hpp"

#include <algorithm>

namespace boxcar {

bool VoiceTurns::isSpeaking() const {
    return _speaking && _speaking->isPlaying();
}

void VoiceTurns::request(Voice voice) {
    if (!isSpeaking()) {
        // A voice stopped from outside reports no end.
        _waiting.clear();
        const bool wasSpeaking = std::exchange(_speaking, nullptr) != nullptr;
        speak(voice);
        if (wasSpeaking != (_speaking != nullptr))
            tell(_speaking != nullptr);
        return;
    }
    if (!voice.mayBeDropped) {
        // What may be dropped was about a move that this line overtakes.
        std::erase_if(_waiting, [](const Voice& waiting) { return waiting.mayBeDropped; });
        _waiting.push_back(std::move(voice));
    } else if (_waiting.empty() && _speaking->timeLeft() <= LONGEST_WAIT_MS) {
        _waiting.push_back(std::move(voice));
    }
}

void VoiceTurns::speak(const Voice& voice) {
    _speaking = SoundManager::instance().getSimpleSoundChannel(_play(voice.url, voice.volume));
    if (!isSpeaking()) {
        // A file that failed, or every channel taken: there is nothing to wait for.
        _speaking.reset();
        return;
    }
    _speaking->addEventListener(SoundChannel::SOUND_COMPLETE, this,
                                [this, channel = _speaking.get()] { onVoiceEnded(*channel); });
}

void VoiceTurns::onVoiceEnded(const SoundChannel& channel) {
    if (_speaking.get() != &channel)
        return;
    _speaking.reset();
    while (!_speaking && !_waiting.empty()) {
        const Voice next = std::move(_waiting.front());
        _waiting.pop_front();
        speak(next);
    }
    if (!_speaking)
        tell(false);
}

void VoiceTurns::tell(bool isSpeaking) const {
    if (onSpeakingChanged)
        onSpeakingChanged(isSpeaking);
}

} // namespace boxcar
