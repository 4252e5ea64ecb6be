#pragma once

#include "platform/audio/SoundChannel.hpp"

namespace boxcar {

struct SoundData;

/// An Ogg Vorbis file that can be played, also several times at once. Where the build has decoded it into a frames
/// file beside it (`DecodedFrames`), it is played from those.
class Sound final : public EventDispatcher {
public:
    static constexpr std::string_view COMPLETE = "complete";
    /// Data: the error's text.
    static constexpr std::string_view IO_ERROR = "ioError";

    /// Reports `COMPLETE` or `IO_ERROR` in a later turn; a good file can be played straight away.
    void load(std::string_view url);
    /// Ends a load without its report and lets go of the file. Channels that are playing play on.
    void close();

    /// In milliseconds; 0 without a file.
    double length() const;

    /// Plays from `startTime` (ms) to the end and then, without a gap, `repeats` more times from `repeatTime`.
    /// Null when there is no file or no free channel.
    Ptr<SoundChannel> play(double startTime = 0, int repeats = 0, double repeatTime = 0) const;

private:
    std::int64_t frameAt(double milliseconds) const;

    Ptr<const SoundData> _data;
};

} // namespace boxcar
