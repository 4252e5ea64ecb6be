#pragma once

#include "base/Object.hpp"

#include <deque>
#include <functional>
#include <string>

namespace boxcar {

class SoundChannel;

/// Lets one voice speak at a time. A line that the player needs waits for the voices before it, however long they
/// take. A line that only repeats what the table already shows waits for a voice that ends soon, and is dropped
/// otherwise, or when a needed line comes while it waits.
class VoiceTurns final : public Object {
public:
    /// The longest that a line that may be dropped waits for the one that speaks; later it would no longer fit what
    /// the table shows.
    static constexpr double LONGEST_WAIT_MS = 300;

    struct Voice {
        std::string url;
        /// Taken when the voice is asked for, as every sound is.
        double volume = 0;
        /// The seat's box shows all that it says, and nothing that follows speaks of it.
        bool mayBeDropped = false;
    };

    /// Plays a file at a volume and gives the engine's id of the play.
    using Player = std::function<int(const std::string& url, double volume)>;

    explicit VoiceTurns(Player play) : _play(std::move(play)) {}

    /// Told true when a voice begins to speak after silence, and false when the last voice has ended.
    std::function<void(bool)> onSpeakingChanged;

    void request(Voice voice);
    bool isSpeaking() const;

private:
    void speak(const Voice& voice);
    void onVoiceEnded(const SoundChannel& channel);
    void tell(bool isSpeaking) const;

    Player _play;
    Ptr<SoundChannel> _speaking;
    std::deque<Voice> _waiting;
};

} // namespace boxcar
