#include "platform/audio/VorbisReader.hpp"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace boxcar {

namespace {

/// The decoder's tables leave the processor's cache between two of the device's buffers, so it pays to decode many at
/// once: the more, the longer a play goes on from where it was, up to about 0.7 s.
constexpr std::size_t FIRST_AHEAD_FRAMES = 8192;
constexpr std::size_t MOST_AHEAD_FRAMES = 32768;

} // namespace

struct VorbisReader::Stream {
    explicit Stream(std::string_view bytes) : input(fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "r")) {
        if (input && ov_open(input, &file, nullptr, 0) == 0)
            return;
        if (input)
            std::fclose(input);
        throw std::runtime_error("not an Ogg Vorbis file");
    }

    /// Closes `input` too.
    ~Stream() { ov_clear(&file); }

    /// At least one frame, and silence where there is no sound.
    std::span<const AudioFrame> decodedFrom(std::int64_t first) {
        if (first < aheadStart || first >= aheadStart + std::ssize(ahead)) {
            const bool goesOn = !ahead.empty() && first == aheadStart + std::ssize(ahead);
            aheadStart = first;
            ahead.assign(goesOn ? std::min(ahead.size() * 2, MOST_AHEAD_FRAMES) : FIRST_AHEAD_FRAMES, {});
            decode(first, ahead);
        }
        return std::span(ahead).subspan(first - aheadStart);
    }

    void decode(std::int64_t first, std::span<AudioFrame> frames) {
        if (ov_pcm_tell(&file) != first && ov_pcm_seek(&file, first) != 0)
            return;
        const int rightChannel = ov_info(&file, 0)->channels - 1;
        while (!frames.empty()) {
            float** channels = nullptr;
            const long count = ov_read_float(&file, &channels, static_cast<int>(frames.size()), nullptr);
            if (count <= 0)
                return;
            for (long index = 0; index < count; ++index)
                frames[index] = {channels[0][index], channels[rightChannel][index]};
            frames = frames.subspan(count);
        }
    }

    std::FILE* input;
    OggVorbis_File file{};
    std::vector<AudioFrame> ahead;
    std::int64_t aheadStart = 0;
};

VorbisReader::VorbisReader(std::string_view bytes) : _stream(std::make_unique<Stream>(bytes)) {
    const vorbis_info& info = *ov_info(&_stream->file, 0);
    if (ov_streams(&_stream->file) != 1 || info.channels > 2 || info.rate != SAMPLE_RATE || frameCount() <= 0)
        throw std::runtime_error("not mono or stereo sound at " + std::to_string(SAMPLE_RATE) + " Hz");
}

VorbisReader::~VorbisReader() = default;

std::int64_t VorbisReader::frameCount() const {
    return ov_pcm_total(&_stream->file, 0);
}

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

} // namespace boxcar
