#pragma once

#include "platform/animation/Tween.hpp"

namespace boxcar {

/// Tweens played one after another, and backwards again if wanted. Build it, then add it to a clock.
class Timeline final : public Animatable {
public:
    enum class Playback { ONCE, THERE_AND_BACK, THERE_AND_BACK_FOR_EVER };

    /// `onComplete` runs at the end of the last run; an empty timeline ends on its first tick.
    Timeline(Owner owner, Playback playback, std::function<void()> onComplete = {});

    /// Adds a step that starts `vars.delay` after the one before has ended. It eases out unless told otherwise.
    void append(DisplayObject& target, double seconds, TweenVars vars);

    /// Stops where it is, without completing.
    void kill() { _isFinished = true; }

    /// The length of one run.
    double duration() const;
    /// Where the playhead stands, 0 .. `duration()`.
    double currentTime() const { return _playhead; }

    void advanceTime(double seconds) override;
    bool isFinished() const override { return _isFinished || !_owner.isAlive(); }
    bool animates(const Object* target) const override;

private:
    void movePlayhead(double time);

    Owner _owner;
    Playback _playback;
    std::function<void()> _onComplete;
    std::vector<Ptr<Tween>> _steps;
    double _elapsed = 0;
    double _playhead = 0;
    bool _isFinished = false;
};

} // namespace boxcar
