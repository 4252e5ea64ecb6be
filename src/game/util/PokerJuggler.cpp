/*
 * Keeps a weak list of the delayed calls made through this clock, so that they can be cancelled
 * apart from its tweens. The current clock is held in the app scope, where `onCreate` puts it and
 * `find` looks it up.
 */
#include "game/util/PokerJuggler.hpp"

#include "base/AppScope.hpp"
#include "base/Errors.hpp"

namespace boxcar {

PokerJuggler& PokerJuggler::instance() {
    return require(find(), "the poker-table clock");
}

PokerJuggler* PokerJuggler::find() {
    return appScoped<Ptr<PokerJuggler>>().get();
}

void PokerJuggler::onCreate() {
    appScoped<Ptr<PokerJuggler>>() = share(this);
}

Ptr<DelayedCall> PokerJuggler::delayedCallInMS(Owner owner, std::function<void()> call, double milliseconds) {
    // Pruning on each new call keeps the list from growing with calls that are already gone.
    std::erase_if(_delayedCalls, [](const auto& tracked) { return tracked.expired(); });
    auto delayed = FrameClock::delayedCallInMS(std::move(owner), std::move(call), milliseconds);
    _delayedCalls.push_back(delayed);
    return delayed;
}

void PokerJuggler::tweenTo(Owner owner, const Ptr<DisplayObject>& target, double seconds, TweenVars vars) {
    vars.width.reset();
    vars.height.reset();
    FrameClock::tweenTo(std::move(owner), target, seconds, std::move(vars));
}

void PokerJuggler::removeDelayedCalls() {
    // The list is emptied before the loop, so a call added during removal goes into the fresh list
    // and does not disturb the iteration.
    for (const auto& tracked : std::exchange(_delayedCalls, {}))
        remove(tracked.lock());
}

void PokerJuggler::doPurge(std::string_view requesterName) {
    removeDelayedCalls();
    FrameClock::doPurge(requesterName);
    forgetTweenCores();
}

} // namespace boxcar
