#pragma once

#include "base/EventDispatcher.hpp"

namespace boxcar {

class Playhead;

/// One play of a `Sound`. It is first heard at the end of the turn that started it, so a level set straight after
/// `Sound::play` holds from the first sample. It plays on when its handle is dropped.
class SoundChannel final : public EventDispatcher {
public:
    /// The end of the file was reached: once per pass, on the main thread, and never after `stop`.
    static constexpr std::string_view SOUND_COMPLETE = "soundComplete";

    explicit SoundChannel(Ptr<Playhead> playhead) : _playhead(std::move(playhead)) {}

    /// Milliseconds into the file. It stays where the channel stopped.
    double position() const;
    /// False once stopped, and from the last pass's `SOUND_COMPLETE` on.
    bool isPlaying() const { return _isPlaying; }

    double level() const { return _level; }
    /// 0..1.
    void setLevel(double level);
    double panning() const { return _panning; }
    /// From -1, left only, to 1, right only.
    void setPanning(double panning);

    /// Lowers both sides by the factor `gain`, apart from the level, or raises them back with 1: a glide from the
    /// factor set before that takes `milliseconds`.
    void duck(double gain, double milliseconds);
    /// Milliseconds until the last pass ends, as things stand.
    double timeLeft() const;

    /// Makes the current pass the last.
    void cancelRepeats();
    void stop();

private:
    friend class Mixer;

    void updateGain();
    void reportCompletedPasses();

    Ptr<Playhead> _playhead;
    double _level = 1;
    double _panning = 0;
    double _ducking = 1;
    double _finalPosition = 0;
    /// The runtime's uptime when the mixer took the channel on.
    double _startedAt = 0;
    int _reportedPasses = 0;
    bool _isPlaying = true;
};

} // namespace boxcar
