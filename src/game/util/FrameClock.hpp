#pragma once

#include "platform/animation/Juggler.hpp"

#include <string_view>

namespace boxcar {

/// What the app clock and the poker-table clock share. Such a clock stands still while it is paused, in the
/// background or without a GPU context, and runs at the poker time scale while a game is active.
class FrameClock : public Juggler {
public:
    virtual Ptr<DelayedCall> delayedCallInMS(Owner owner, std::function<void()> call, double milliseconds);

    /// Linear unless `vars` names an ease. The tween dies with its owner, and with its target.
    virtual void tweenTo(Owner owner, const Ptr<DisplayObject>& target, double seconds, TweenVars vars);

    void pause(bool isPaused);
    void gotContext(bool hasContext);
    void gotFocus(bool hasFocus);
    bool canRun() const { return !_isOnHold && _hasContext && _hasFocus; }

    bool pokerIsActive() const { return _pokerIsActive; }
    virtual void setPokerIsActive(bool isActive) { _pokerIsActive = isActive; }
    int pokerTimeScale() const { return _pokerTimeScale; }
    virtual void setPokerTimeScale(int scale) { _pokerTimeScale = scale; }

    /// Cancels everything on the clock.
    virtual void doPurge(std::string_view requesterName = {});
    void onQuiting();

    /// Makes an animation of the real-time ticker stop and go on with this clock.
    void registerTweenCore(const Ptr<Animatable>& tween);
    void pauseTweenCores() { setTweenCoresPaused(true); }
    void resumeTweenCores() { setTweenCoresPaused(false); }

    /// Time that passes while the clock cannot run is dropped, not saved up.
    void advanceTime(double seconds) override;
    /// In real seconds.
    double timeToChange() const override;

protected:
    void forgetTweenCores() { _tweenCores.clear(); }

private:
    void changeRunFlag(bool& flag, bool value);
    void setTweenCoresPaused(bool isPaused);

    std::vector<std::weak_ptr<Animatable>> _tweenCores;
    int _pokerTimeScale = 1;
    bool _pokerIsActive = false;
    bool _isOnHold = false;
    bool _hasContext = false;
    bool _hasFocus = true;
};

} // namespace boxcar
