/*
 * Decodes Vorbis from memory into interleaved stereo frames, by two ways that share one decoder.
 * Reading goes through a buffer decoded ahead, whose batches grow while the reads follow on from
 * each other; `decodeInto` hands pieces straight to its caller and leaves that buffer as it is.
 * Either way may move the decoder, so both compare its position with the frame they need and seek
 * only when it differs.
 */
#include "platform/audio/VorbisReader.hpp"

#include "platform/audio/MemoryInput.hpp"

#include <algorithm>
#include <array>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace boxcar {

namespace {

/// A few frames at a time, a count the compiler can see, so that it does them side by side.
void interleave(const float* __restrict left, const float* __restrict right, std::span<AudioFrame> frames) {
    // 40 frames go as two strides of 16, and the remaining 8 one by one below.
    constexpr std::size_t STRIDE = 16;
    AudioFrame* __restrict const out = frames.data();
    std::size_t index = 0;
    for (; index + STRIDE <= frames.size(); index += STRIDE)
        for (std::size_t offset = index; offset < index + STRIDE; ++offset)
            out[offset] = {left[offset], right[offset]};
    for (; index < frames.size(); ++index)
        out[index] = {left[index], right[index]};
}

} // namespace

// The decoder keeps a pointer to `input`, so a stream must stay at one address; the reader holds
// it on the heap.
struct VorbisReader::Stream {
    explicit Stream(std::string_view bytes) : input{bytes} {
        // A constructor that throws gets no destructor call, so `ov_clear` there only ever meets a
        // file that was opened.
        if (ov_open_callbacks(&input, &file, nullptr, 0, MemoryInput::CALLBACKS) != 0)
            throw std::runtime_error("not an Ogg Vorbis file");
    }

    ~Stream() { ov_clear(&file); }

    /// At least one frame, and silence where there is no sound.
    std::span<const AudioFrame> decodedFrom(std::int64_t first) {
        if (first < aheadStart || first >= aheadStart + std::ssize(aheadFrames())) {
            // Worked out before the start and count change. A play that goes on gets 8192, 16384,
            // 32768, 65536 and then 131072 frames at a time, and a jump begins again at 8192. The
            // check for a count above zero matters on the very first read from frame 0, which
            // would otherwise double nothing.
            const bool goesOn = aheadCount > 0 && first == aheadStart + std::ssize(aheadFrames());
            aheadStart = first;
            aheadCount = goesOn ? std::min(aheadCount * 2, MOST_AHEAD_FRAMES) : FIRST_AHEAD_FRAMES;
            // The buffer only grows, so that what is decoded over is not cleared first.
            if (ahead.size() < aheadCount)
                ahead.resize(aheadCount);
            const auto frames = aheadFrames();
            // Frames that could not be decoded must be overwritten, as the buffer may still hold
            // sound from an earlier batch.
            std::fill(frames.begin() + decode(first, frames), frames.end(), AudioFrame{});
        }
        return aheadFrames().subspan(first - aheadStart);
    }

    // The vector can be longer than the current batch after a jump; only this first part is valid.
    std::span<AudioFrame> aheadFrames() { return std::span(ahead).first(aheadCount); }

    std::size_t decodeInto(std::int64_t first, std::size_t count,
                           const std::function<void(std::span<const AudioFrame>)>& take) {
        std::size_t handed = 0;
        // What was decoded ahead goes first, so that the file is not sought back to.
        if (first >= aheadStart && first < aheadStart + std::ssize(aheadFrames())) {
            const auto held = aheadFrames().subspan(first - aheadStart);
            handed = std::min(count, held.size());
            take(held.first(handed));
        }
        first += static_cast<std::int64_t>(handed);
        // A failed seek still reports the frames already handed over from the buffer.
        if (handed == count || (ov_pcm_tell(&file) != first && ov_pcm_seek(&file, first) != 0))
            return handed;
        // Mono has one channel, so this is 0 and both sides get the same samples; for stereo it is
        // 1.
        const int rightChannel = ov_info(&file, 0)->channels - 1;
        while (handed < count) {
            float** channels = nullptr;
            const auto most = static_cast<int>(std::min(count - handed, piece.size()));
            // The channel pointers belong to the decoder and hold only until its next call, so
            // each piece is interleaved at once. It may return fewer frames than asked, hence the
            // loop; zero is the end and a negative count an error.
            const long decoded = ov_read_float(&file, &channels, most, nullptr);
            if (decoded <= 0)
                break;
            const auto frames = std::span(piece).first(decoded);
            interleave(channels[0], channels[rightChannel], frames);
            take(frames);
            handed += frames.size();
        }
        return handed;
    }

    /// How many frames came out.
    std::size_t decode(std::int64_t first, std::span<AudioFrame> frames) {
        if (ov_pcm_tell(&file) != first && ov_pcm_seek(&file, first) != 0)
            return 0;
        const int rightChannel = ov_info(&file, 0)->channels - 1;
        std::size_t decoded = 0;
        while (decoded < frames.size()) {
            float** channels = nullptr;
            const long count = ov_read_float(&file, &channels, static_cast<int>(frames.size() - decoded), nullptr);
            if (count <= 0)
                break;
            interleave(channels[0], channels[rightChannel], frames.subspan(decoded, count));
            decoded += count;
        }
        return decoded;
    }

    MemoryInput input;
    OggVorbis_File file{};
    std::vector<AudioFrame> ahead;
    /// Small enough to stay in the processor's nearest cache while it is handed on.
    std::array<AudioFrame, 1024> piece;
    std::size_t aheadCount = 0;
    // The file's frame that lies first in `ahead`.
    std::int64_t aheadStart = 0;
};

// Allowing a single stream means that the rate and channel count checked here hold for the whole
// file. If this throws, the stream already made is closed by its owner.
VorbisReader::VorbisReader(std::string_view bytes) : _stream(std::make_unique<Stream>(bytes)) {
    const vorbis_info& info = *ov_info(&_stream->file, 0);
    if (ov_streams(&_stream->file) != 1 || info.channels > 2 || info.rate != SAMPLE_RATE || frameCount() <= 0)
        throw std::runtime_error("not mono or stereo sound at " + std::to_string(SAMPLE_RATE) + " Hz");
}

// Defined here because `Stream` must be complete where its owner destroys it.
VorbisReader::~VorbisReader() = default;

std::int64_t VorbisReader::frameCount() const {
    return ov_pcm_total(&_stream->file, 0);
}

// Ends even past the end of the file, because `readSome` never comes back empty when asked for
// something. With frames 0 to 8191 buffered, 1000 frames from 8000 are 192 from that batch and 808
// from the next.
void VorbisReader::read(std::int64_t first, std::span<AudioFrame> frames) {
    while (!frames.empty()) {
        const auto decoded = readSome(first, frames.size());
        std::ranges::copy(decoded, frames.begin());
        frames = frames.subspan(decoded.size());
        first += std::ssize(decoded);
    }
}

std::span<const AudioFrame> VorbisReader::readSome(std::int64_t first, std::size_t most) {
    const auto decoded = _stream->decodedFrom(first);
    return decoded.first(std::min(decoded.size(), most));
}

std::size_t VorbisReader::decodeInto(std::int64_t first, std::size_t count,
                                     const std::function<void(std::span<const AudioFrame>)>& take) {
    return _stream->decodeInto(first, count, take);
}

} // namespace boxcar
