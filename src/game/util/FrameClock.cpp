/*
 * Turns pause, GPU context and focus into one running state that gates both the Juggler's time and
 * the registered tweens. A new clock stands still until `gotContext(true)`, since that flag starts
 * false.
 */
#include "game/util/FrameClock.hpp"

namespace boxcar {

Ptr<DelayedCall> FrameClock::delayedCallInMS(Owner owner, std::function<void()> call, double milliseconds) {
    return delayCall(std::move(owner), milliseconds / 1000, std::move(call));
}

void FrameClock::tweenTo(Owner owner, const Ptr<DisplayObject>& target, double seconds, TweenVars vars) {
    tween(std::move(owner), target, seconds, std::move(vars));
}

void FrameClock::pause(bool isPaused) {
    changeRunFlag(_isOnHold, isPaused);
}

void FrameClock::gotContext(bool hasContext) {
    changeRunFlag(_hasContext, hasContext);
}

void FrameClock::gotFocus(bool hasFocus) {
    changeRunFlag(_hasFocus, hasFocus);
}

void FrameClock::changeRunFlag(bool& flag, bool value) {
    const bool couldRun = canRun();
    flag = value;
    // Tweens are touched only when the combined state flips: losing focus while already paused
    // changes nothing. After a flip, `couldRun` true means the clock has just stopped, so it
    // doubles as the pause value.
    if (canRun() != couldRun)
        setTweenCoresPaused(couldRun);
}

void FrameClock::doPurge(std::string_view) {
    purge();
}

void FrameClock::onQuiting() {
    forgetTweenCores();
    doPurge();
}

void FrameClock::registerTweenCore(const Ptr<Animatable>& tween) {
    _tweenCores.push_back(tween);
    // Later flips alone would leave a tween registered on a stopped clock running.
    if (!canRun())
        tween->setPaused(true);
}

void FrameClock::setTweenCoresPaused(bool isPaused) {
    // The list holds weak references, so finished tweens are dropped here before the rest are
    // locked.
    std::erase_if(_tweenCores, [](const auto& tween) { return tween.expired(); });
    for (const auto& tween : _tweenCores)
        tween.lock()->setPaused(isPaused);
}

void FrameClock::advanceTime(double seconds) {
    if (canRun())
        Juggler::advanceTime(_pokerIsActive ? seconds * _pokerTimeScale : seconds);
}

double FrameClock::timeToChange() const {
    if (!canRun())
        return NEVER;
    // Undoes the scaling in `advanceTime`: at scale 2, a change 3 clock seconds away is 1.5 real
    // seconds off. The check above 0 avoids dividing by zero.
    return Juggler::timeToChange() / (_pokerIsActive && _pokerTimeScale > 0 ? _pokerTimeScale : 1);
}

} // namespace boxcar
