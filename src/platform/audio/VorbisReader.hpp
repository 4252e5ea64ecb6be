#pragma once

#include "platform/audio/AudioFormat.hpp"

#include <functional>
#include <memory>
#include <span>
#include <string_view>

namespace boxcar {

/// Decodes an Ogg Vorbis file that lies in memory, a little at a time.
class VorbisReader {
public:
    /// The decoder's tables leave the processor's cache between two of the device's buffers, so a play that goes on
    /// decodes this much at once: the music's decoding then costs a quarter less than in batches of 0.7 s. Decoding
    /// 2.7 s takes 8 to 10 ms here, which leaves most of a buffer's 43 ms to a slower machine.
    static constexpr std::size_t MOST_AHEAD_FRAMES = 131072;
    /// A play starts with this many, decoded at once, and then twice as many each time it goes on from where it was.
    static constexpr std::size_t FIRST_AHEAD_FRAMES = 8192;

    /// `bytes` must outlive the reader. Throws unless they are one mono or stereo stream at `SAMPLE_RATE`.
    explicit VorbisReader(std::string_view bytes);
    ~VorbisReader();

    std::int64_t frameCount() const;

    /// Fills `frames` with the sound from frame `first` on. What is damaged comes out as silence.
    void read(std::int64_t first, std::span<AudioFrame> frames);
    /// The sound from frame `first` on, as `read` gives it: at least one frame and at most `most`, valid until the
    /// next call.
    std::span<const AudioFrame> readSome(std::int64_t first, std::size_t most);
    /// Hands `take` the sound of up to `count` frames from frame `first` on, in order, a piece at a time as it is
    /// decoded, and keeps none of it: for a play that keeps what it decodes in a form of its own, which then never
    /// passes through a buffer that has left the processor's cache. Tells how many frames it handed over; where the
    /// file is damaged, fewer.
    std::size_t decodeInto(std::int64_t first, std::size_t count,
                           const std::function<void(std::span<const AudioFrame>)>& take);

private:
    struct Stream;

    std::unique_ptr<Stream> _stream;
};

} // namespace boxcar
