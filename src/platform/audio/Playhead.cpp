#include "platform/audio/Playhead.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <sys/mman.h>

namespace boxcar {

namespace {

constexpr float UNPACKED_SCALE = 1 / PACKED_SCALE;

/// Calls `each` with every index below `count`, a few at a time in a count that the compiler can see, so that it does
/// them side by side.
template <typename Each>
void forEachFrame(std::size_t count, Each&& each) {
    constexpr std::size_t STRIDE = 16;
    std::size_t index = 0;
    for (; index + STRIDE <= count; index += STRIDE)
        for (std::size_t offset = index; offset < index + STRIDE; ++offset)
            each(offset);
    for (; index < count; ++index)
        each(index);
}

/// Room for `count` frames, taken as they are filled, in pages of 2 MB where the system gives them: the kernel's work
/// on each new page of 4 KB, 50 of them a second, costs the sound's thread more than packing the frames. A mapping of
/// its own, so that the large pages are asked for nothing else and the room goes back to the system whole with the
/// play, rather than lying in the allocator's heap. Null where there is no room, and then the play decodes every pass.
Playhead::KeptFrames keptFrames(std::int64_t count) {
    constexpr std::size_t LARGE_PAGE = 2 << 20;
    const std::size_t bytes = (count * sizeof(Playhead::KeptFrame) + LARGE_PAGE - 1) / LARGE_PAGE * LARGE_PAGE;
    // A large page more than that, of which the head and the tail go back, to start the room on a large page.
    void* const mapped = mmap(nullptr, bytes + LARGE_PAGE, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return Playhead::KeptFrames(nullptr, {bytes});
    const auto address = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t start = (address + LARGE_PAGE - 1) & ~(LARGE_PAGE - 1);
    if (start > address)
        munmap(mapped, start - address);
    munmap(reinterpret_cast<void*>(start + bytes), LARGE_PAGE - (start - address));
    madvise(reinterpret_cast<void*>(start), bytes, MADV_HUGEPAGE);
    return Playhead::KeptFrames(reinterpret_cast<Playhead::KeptFrame*>(start), {bytes});
}

/// A jump in gain is heard as a click, so the way from silence to full level takes 3 ms.
constexpr float MAX_GAIN_STEP = 1 / (0.003f * SAMPLE_RATE);

float stepToward(float gain, float target, float step = MAX_GAIN_STEP) {
    return std::clamp(target, gain - step, gain + step);
}

} // namespace

Playhead::Playhead(std::shared_ptr<const SoundData> data, std::int64_t start, int repeats, std::int64_t repeatStart)
    : _data(std::move(data)), _repeatStart(repeatStart), _position(start),
      _repeatLimit(repeatStart < _data->frameCount ? repeats : 0) {
    if (_repeatLimit > 0 && !_data->decoded)
        _kept = keptFrames(_data->frameCount - _repeatStart);
}

void Playhead::Unmapping::operator()(KeptFrame* frames) const {
    munmap(frames, bytes);
}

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
    const AudioFrame target = _isStopping ? AudioFrame{} : _targetGain.load();
    const float ducking = _targetDucking;
    const float duckingStep = _duckingStep;
    for (std::int64_t first = _position; !output.empty();) {
        const auto decoded = framesFrom(first, output.size());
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

std::span<const AudioFrame> Playhead::framesFrom(std::int64_t first, std::size_t most) {
    if (_data->decoded)
        return unpack(&_data->decoded->frames()[first], std::min<std::size_t>(most, _data->frameCount - first));
    // Every pass is heard as the kept frames, the first too, so that none differs from another by the rounding.
    if (_kept && first == _repeatStart + _keptCount)
        keepAhead();
    const std::int64_t keptEnd = _repeatStart + _keptCount;
    if (_kept && first >= _repeatStart && first < keptEnd)
        return unpack(&_kept[first - _repeatStart], std::min<std::size_t>(most, keptEnd - first));
    if (!_reader)
        _reader.emplace(_data->bytes);
    return _reader->readSome(first, most);
}

void Playhead::keepAhead() {
    if (!_reader)
        _reader.emplace(_data->bytes);
    const std::int64_t keptEnd = _repeatStart + _keptCount;
    const auto count = std::min<std::size_t>(_keepBatch, _data->frameCount - keptEnd);
    _keepBatch = std::min(2 * _keepBatch, VorbisReader::MOST_AHEAD_FRAMES);
    KeptFrame* kept = &_kept[_keptCount];
    _reader->decodeInto(keptEnd, count, [&kept](std::span<const AudioFrame> decoded) {
        const AudioFrame* __restrict const in = decoded.data();
        KeptFrame* __restrict const out = kept;
        forEachFrame(decoded.size(), [&](std::size_t index) {
            out[index] = {pack(in[index].left), pack(in[index].right)};
        });
        kept += decoded.size();
    });
    // What the file does not give stays silent: the room was taken from the system cleared.
    _keptCount += static_cast<std::int64_t>(count);
    if (_repeatStart + _keptCount == _data->frameCount)
        _reader.reset(); // Every later pass is kept.
}

std::span<const AudioFrame> Playhead::unpack(const KeptFrame* __restrict const kept, std::size_t count) {
    AudioFrame* __restrict const out = _unpacked.data();
    count = std::min(count, _unpacked.size());
    const auto widen = [&](std::size_t index) {
        out[index] = {kept[index][0] * UNPACKED_SCALE, kept[index][1] * UNPACKED_SCALE};
    };
    forEachFrame(count, widen);
    return std::span(_unpacked).first(count);
}

void Playhead::addSteadily(std::span<const AudioFrame> decoded, std::span<AudioFrame> output, AudioFrame gain,
                           float ducking) {
    // The gain that a step toward the target would reach, the target itself, to the bit.
    _gain = gain;
    _ducking = ducking;
    // Two frames at a time as four floats, left and right in turn: frame by frame, the compiler does only two.
    using TwoFrames = float __attribute__((vector_size(4 * sizeof(float))));
    const TwoFrames gains{gain.left, gain.right, gain.left, gain.right};
    const AudioFrame* __restrict const in = decoded.data();
    AudioFrame* __restrict const out = output.data();
    std::size_t index = 0;
    for (; index + 2 <= output.size(); index += 2) {
        TwoFrames from, to;
        std::memcpy(&from, &in[index], sizeof from);
        std::memcpy(&to, &out[index], sizeof to);
        to += from * gains * ducking;
        std::memcpy(static_cast<void*>(&out[index]), &to, sizeof to);
    }
    for (; index < output.size(); ++index) {
        out[index].left += in[index].left * gain.left * ducking;
        out[index].right += in[index].right * gain.right * ducking;
    }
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
