#pragma once

#include "platform/audio/AudioFormat.hpp"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace boxcar {

/// One frame at 16 bits, which is all that a decoded file holds that can be heard, at half the size of a float.
using PackedFrame = std::array<std::int16_t, 2>;

/// Full scale, -1..1, at 16 bits. What lies beyond it is clipped; the game's music keeps well under it.
inline constexpr float PACKED_SCALE = 32767;

/// Rounded to the nearest step. The sum is kept above zero, so that cutting off its fraction rounds it, with no call
/// into the maths library and comparisons that the compiler turns into the processor's own: it can then do many side
/// by side.
inline std::int16_t pack(float sample) {
    constexpr float ZERO = 32768.5f, LOWEST = ZERO - PACKED_SCALE, HIGHEST = ZERO + PACKED_SCALE;
    float biased = sample * PACKED_SCALE + ZERO;
    biased = biased < LOWEST ? LOWEST : biased;
    biased = biased > HIGHEST ? HIGHEST : biased;
    return static_cast<std::int16_t>(static_cast<int>(biased) - 32768);
}

/// A music file's frames, decoded by the build as a play would decode and keep them, in a file beside it: the music
/// then costs no decoding as it plays, which was most of what the idle menu cost. The file is the build's own, in the
/// byte order of the machine that built it, and names the file it was decoded from by a fingerprint of its bytes.
namespace decoded_frames {

/// Where the frames of the sound file at `sound` lie: beside it, under its name.
std::string besideOf(std::string_view sound);

/// The frames file of a sound file's bytes, decoded in full. Throws where they are not a sound that the game plays.
std::string encode(std::string_view soundBytes);

} // namespace decoded_frames

/// A frames file mapped into memory: read by the page as the sound plays, so that it takes no memory that the system
/// cannot take back, and none until it is heard.
class DecodedFrames {
public:
    /// Null where the file is missing or unreadable, or is not the frames of these bytes of a sound file that holds
    /// `frameCount` frames: such a sound is decoded as it plays.
    static std::optional<DecodedFrames> open(const std::filesystem::path& path, std::string_view soundBytes,
                                             std::int64_t frameCount);

    DecodedFrames(DecodedFrames&& other) noexcept;
    DecodedFrames& operator=(DecodedFrames&& other) noexcept;
    ~DecodedFrames();

    std::span<const PackedFrame> frames() const { return _frames; }

private:
    DecodedFrames(void* mapping, std::size_t bytes, std::span<const PackedFrame> frames)
        : _mapping(mapping), _bytes(bytes), _frames(frames) {}

    void* _mapping;
    std::size_t _bytes;
    std::span<const PackedFrame> _frames;
};

} // namespace boxcar
