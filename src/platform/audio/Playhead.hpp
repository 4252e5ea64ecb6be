#pragma once

#include "platform/audio/VorbisReader.hpp"

#include <atomic>
#include <optional>
#include <string>

namespace boxcar {

/// A sound file as it lies on disk. It stays compressed: each play decodes only what is about to be heard.
struct SoundData {
    std::string bytes;
    std::int64_t frameCount = 0;
};

/// One play's way through a file: all that the main thread and the audio thread share. The mixer calls `mixInto`
/// or `skip`; everything else may be called from the main thread meanwhile.
class Playhead {
public:
    struct Progress {
        int completedPasses = 0;
        bool isFinished = false;
    };

    /// Plays from frame `start` to the end, then `repeats` more times from frame `repeatStart`.
    Playhead(std::shared_ptr<const SoundData> data, std::int64_t start, int repeats, std::int64_t repeatStart);

    /// Adds the next frames to `output`.
    void mixInto(std::span<AudioFrame> output);
    /// Moves on without decoding, for when nobody listens.
    void skip(std::int64_t frameCount);

    void setGain(AudioFrame gain) { _targetGain = gain; }
    /// A further factor on both sides, reached by moving `step` per frame.
    void setDucking(float gain, float step) {
        _duckingStep = step;
        _targetDucking = gain;
    }
    void cancelRepeats() { _repeatLimit = 0; }
    /// Finishes after a fade too short to hear.
    void stop() { _isStopping = true; }

    std::int64_t position() const { return _position; }
    /// Until the end of the last pass, as things stand.
    std::int64_t framesLeft() const;
    Progress progress() const { return _progress; }
    bool isFinished() const { return progress().isFinished; }

private:
    void addBlock(std::span<AudioFrame> output);
    /// While the gain and the ducking stay where they are.
    void addSteadily(std::span<const AudioFrame> decoded, std::span<AudioFrame> output, AudioFrame gain, float ducking);
    void moveOn(std::int64_t frameCount);
    void finish() { _progress = {progress().completedPasses, true}; }
    std::int64_t framesLeftInPass() const { return _data->frameCount - _position; }

    const std::shared_ptr<const SoundData> _data;
    const std::int64_t _repeatStart;
    std::optional<VorbisReader> _reader;
    AudioFrame _gain;
    float _ducking = 1;

    std::atomic<AudioFrame> _targetGain{AudioFrame{1, 1}};
    std::atomic<float> _targetDucking = 1;
    std::atomic<float> _duckingStep = 1;
    std::atomic<std::int64_t> _position;
    std::atomic<int> _repeatLimit;
    std::atomic<Progress> _progress;
    std::atomic<bool> _isStopping = false;
};

} // namespace boxcar
