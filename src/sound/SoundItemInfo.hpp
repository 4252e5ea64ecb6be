#pragma once

#include "base/Object.hpp"

#include <string>

namespace boxcar {

class SoundChannel;
class Tween;

/// The length of a fade that is not wanted.
inline constexpr int NO_FADE = -1;

/// What the sound engine knows of one file being played. Times are in milliseconds.
struct BaseSoundItemInfo : Object {
    std::string url;
    /// Of the current or the last play.
    Ptr<SoundChannel> channel;
    double volume = 1;
    bool isPlaying = false;
    /// Where every fresh play begins.
    double startTime = 0;
    /// Where a resumed play begins.
    int lastPosition = 0;
    double panning = 0;
    int fadeInDuration = NO_FADE;
    /// The fade-out ends at the end of the file.
    int fadeOutDuration = NO_FADE;
    /// Plays in all; 0 and 1 both give one.
    int loops = 0;
    int playedLoopCount = 0;
    bool isPause = false;
    Ptr<Tween> fadeInTween;
    Ptr<Tween> fadeOutTween;
    /// The group whose ratio applies; for an item, that of its complex sound.
    std::string groupType;
};

struct SimpleSoundItemInfo final : BaseSoundItemInfo {
    int id = 0;
};

struct ComplexSoundItemInfo final : BaseSoundItemInfo {
    std::string complexSoundId;
};

} // namespace boxcar
