#pragma once

#include "platform/audio/DecodedFrames.hpp"
#include "platform/audio/VorbisReader.hpp"

#include <array>
#include <atomic>
#include <memory>
#include <optional>
#include <string>

namespace boxcar {

/// A sound file as it lies on disk. It stays compressed: each play decodes only what is about to be heard, and a play
/// that repeats keeps what it decoded of the part it repeats (`Playhead`). Music comes with its frames decoded by the
/// build, and is then heard from those and decodes nothing.
struct SoundData {
    std::string bytes;
    std::int64_t frameCount = 0;
    std::optional<DecodedFrames> decoded;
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
    std::int64_t framesLeftInPass() const { return _data->frameCount - _position; }
    Progress progress() const { return _progress; }
    bool isFinished() const { return progress().isFinished; }

    using KeptFrame = PackedFrame;
    struct Unmapping {
        std::size_t bytes;
        void operator()(KeptFrame* frames) const;
    };
    using KeptFrames = std::unique_ptr<KeptFrame[], Unmapping>;

private:
    static constexpr std::int64_t BLOCK_FRAMES = 512;

    void addBlock(std::span<AudioFrame> output);
    /// The sound from frame `first` on: at least one frame and at most `most`, up to `BLOCK_FRAMES`, valid until the
    /// next call.
    std::span<const AudioFrame> framesFrom(std::int64_t first, std::size_t most);
    /// Decodes the next batch of what is kept, straight into it.
    void keepAhead();
    std::span<const AudioFrame> unpack(const KeptFrame* kept, std::size_t count);
    /// While the gain and the ducking stay where they are.
    void addSteadily(std::span<const AudioFrame> decoded, std::span<AudioFrame> output, AudioFrame gain, float ducking);
    void moveOn(std::int64_t frameCount);
    void finish() { _progress = {progress().completedPasses, true}; }

    const std::shared_ptr<const SoundData> _data;
    const std::int64_t _repeatStart;
    std::optional<VorbisReader> _reader;
    /// From `_repeatStart` to the end, filled in order a batch ahead of the play, decoded straight into it, so that the
    /// passes after the first decode nothing: decoding is most of what music costs, and the menu's music repeats for as
    /// long as the player stays. Its pages are only taken as they are filled.
    KeptFrames _kept;
    std::int64_t _keptCount = 0;
    /// How many frames the next batch decodes into what is kept, as the reader decodes ahead.
    std::size_t _keepBatch = VorbisReader::FIRST_AHEAD_FRAMES;
    std::array<AudioFrame, BLOCK_FRAMES> _unpacked;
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
