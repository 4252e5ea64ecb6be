#pragma once

#include "sound/SoundItemInfo.hpp"

#include <map>
#include <vector>

namespace boxcar {

class DelayedCall;

/// The template of a playlist. Times are in milliseconds.
struct ComplexSoundProperty {
    std::string id;
    /// The pause between items is at least `transitionDelay` and less than this.
    int transitionMaxDelay = 0;
    int transitionDelay = 0;
    /// Passes through the list under `autoTransition`; 0 and 1 both give one.
    int loops = 0;
    /// Shuffles at a fresh start, not between passes.
    bool shuffleMode = false;
    /// The next item follows by itself when one ends.
    bool autoTransition = false;
    int startingDelay = 0;
    int fadeInDuration = NO_FADE;
    int fadeOutDuration = NO_FADE;
    int startTime = 0;
    /// Left, centre or right: -1, 0 or 1.
    int panning = 0;
    /// By URL. Empty in a template, filled in each complex sound's copy.
    std::map<std::string, Ptr<ComplexSoundItemInfo>, std::less<>> itemsDic;
    /// The URLs in playlist order.
    std::vector<std::string> sounds;
};

/// A playlist made from a template.
struct ComplexSound final : Object {
    static constexpr int NO_ITEM = -1;

    /// Null before the first item, after the last pass and after a stop.
    ComplexSoundItemInfo* currentItem() const {
        return currentSoundIndex == NO_ITEM ? nullptr : playList.at(currentSoundIndex).get();
    }

    std::string id;
    int currentSoundIndex = NO_ITEM;
    /// The timer that will start the current item; null when none is pending.
    Ptr<DelayedCall> transitionIntervalId;
    int playedLoopCount = 0;
    std::string groupType;
    ComplexSoundProperty property;
    bool isPlaying = false;
    bool isPause = false;
    std::vector<Ptr<ComplexSoundItemInfo>> playList;
};

} // namespace boxcar
