#include "platform/audio/Playhead.hpp"

#include <algorithm>

namespace boxcar {

namespace {

constexpr std::int64_t BLOCK_FRAMES = 512;

/// A jump in gain is heard as a click, so the way from silence to full level takes 3 ms.
constexpr float MAX_GAIN_STEP = 1 / (0.003f * SAMPLE_RATE);

float stepToward(float gain, float target, float step = MAX_GAIN_STEP) {
    return std::clamp(target, gain - step, gain + step);
}

} // namespace

Playhead::Playhead(std::shared_ptr<const SoundData> data, std::int64_t start, int repeats, std::int64_t repeatStart)
    : _data(std::move(data)), _repeatStart(repeatStart), _position(start),
      _repeatLimit(repeatStart < _data->frameCount ? repeats : 0) {}

void Playhead::mixInto(std::span<AudioFrame> output) {
    while (!output.empty() && !isFinished()) {
        const auto count = std::min<std::int64_t>({std::ssize(output), BLOCK_FRAMES, framesLeftInPass()});
        addBlock(output.first(count));
        output = output.subspan(count);
        moveOn(count);
        if (_isStopping && _gain.left == 0 && _gain.right == 0)
            finish();
    }
}

void Playhead::skip(std::int64_t frameCount) {
    if (_isStopping)
        finish();
    while (frameCount > 0 && !isFinished()) {
        const std::int64_t count = std::min(frameCount, framesLeftInPass());
        frameCount -= count;
        moveOn(count);
    }
}

void Playhead::addBlock(std::span<AudioFrame> output) {
    if (!_reader)
        _reader.emplace(_data->bytes);
    const AudioFrame target = _isStopping ? AudioFrame{} : _targetGain.load();
    const float ducking = _targetDucking;
    const float duckingStep = _duckingStep;
    for (std::int64_t first = _position; !output.empty();) {
        const auto decoded = _reader->readSome(first, output.size());
        const auto block = output.first(decoded.size());
        if (_gain.left == target.left && _gain.right == target.right && _ducking == ducking)
            addSteadily(decoded, block, target, ducking);
        else
            for (std::size_t index = 0; index < block.size(); ++index) {
                _gain = {stepToward(_gain.left, target.left), stepToward(_gain.right, target.right)};
                _ducking = stepToward(_ducking, ducking, duckingStep);
                block[index].left += decoded[index].left * _gain.left * _ducking;
                block[index].right += decoded[index].right * _gain.right * _ducking;
            }
        output = output.subspan(block.size());
        first += std::ssize(block);
    }
}

void Playhead::addSteadily(std::span<const AudioFrame> decoded, std::span<AudioFrame> output, AudioFrame gain,
                           float ducking) {
    // The gain that a step toward the target would reach, the target itself, to the bit.
    _gain = gain;
    _ducking = ducking;
    // A few frames at a time, a count the compiler can see, so that it does them side by side.
    constexpr std::size_t STRIDE = 16;
    const AudioFrame* __restrict const in = decoded.data();
    AudioFrame* __restrict const out = output.data();
    const auto add = [&](std::size_t index) {
        out[index].left += in[index].left * gain.left * ducking;
        out[index].right += in[index].right * gain.right * ducking;
    };
    std::size_t index = 0;
    for (; index + STRIDE <= output.size(); index += STRIDE)
        for (std::size_t offset = index; offset < index + STRIDE; ++offset)
            add(offset);
    for (; index < output.size(); ++index)
        add(index);
}

std::int64_t Playhead::framesLeft() const {
    if (isFinished())
        return 0;
    const int passesLeft = std::max(0, _repeatLimit - progress().completedPasses);
    return framesLeftInPass() + passesLeft * (_data->frameCount - _repeatStart);
}

void Playhead::moveOn(std::int64_t frameCount) {
    _position += frameCount;
    if (framesLeftInPass() > 0)
        return;
    const int passes = progress().completedPasses + 1;
    const bool repeats = passes <= _repeatLimit;
    if (repeats)
        _position = _repeatStart;
    _progress = {passes, !repeats};
}

} // namespace boxcar
