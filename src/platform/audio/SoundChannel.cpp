/*
 * The main thread's side of one play: it turns levels, panning and times into the per-frame values
 * that the playhead takes. Completed passes come back the other way, as a count from which events
 * are caught up.
 */
#include "platform/audio/SoundChannel.hpp"

#include "platform/audio/Playhead.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace boxcar {

namespace {

/// A NaN would spread to everything that is mixed with it.
double limited(double value, double low, double high) {
    return std::isnan(value) ? 0 : std::clamp(value, low, high);
}

} // namespace

double SoundChannel::position() const {
    return _isPlaying ? framesToMilliseconds(_playhead->position()) : _finalPosition;
}

void SoundChannel::setLevel(double level) {
    _level = limited(level, 0, 1);
    updateGain();
}

void SoundChannel::setPanning(double panning) {
    _panning = limited(panning, -1, 1);
    updateGain();
}

void SoundChannel::duck(double gain, double milliseconds) {
    gain = limited(gain, 0, 1);
    const double frames = std::max(1.0, milliseconds * SAMPLE_RATE / 1000);
    // Gliding from 1 to 0.25 in 1000 ms spreads 0.75 over `SAMPLE_RATE` frames. The lower limit
    // keeps the step above zero.
    const double distance = std::max(std::abs(gain - std::exchange(_ducking, gain)), 1e-6);
    _playhead->setDucking(static_cast<float>(gain), static_cast<float>(distance / frames));
}

double SoundChannel::timeLeft() const {
    return _isPlaying ? framesToMilliseconds(_playhead->framesLeft()) : 0;
}

void SoundChannel::cancelRepeats() {
    _playhead->cancelRepeats();
}

void SoundChannel::stop() {
    // Read first, since `position` answers with this very field once the channel is not playing.
    _finalPosition = position();
    _isPlaying = false;
    _playhead->stop();
}

void SoundChannel::updateGain() {
    // Panning only lowers the far side: 0.5 at full level gives 0.5 left and 1 right.
    _playhead->setGain({static_cast<float>(_level * std::min(1.0, 1 - _panning)),
                        static_cast<float>(_level * std::min(1.0, 1 + _panning))});
}

void SoundChannel::reportCompletedPasses() {
    const auto [passes, isFinished] = _playhead->progress();
    // Several passes may have ended since the last call, and each gets its event. A listener that
    // stops the channel ends the loop.
    while (_isPlaying && _reportedPasses < passes) {
        if (++_reportedPasses == passes && isFinished)
            stop();
        runGuarded([this] { dispatchEventWith(SOUND_COMPLETE); });
    }
}

} // namespace boxcar
