/*
 * Runs clocks that advance their animations tick by tick. Each tick walks a copy of the entry
 * list, so callbacks may change the clock while it runs. Removal goes through removeIf, which
 * marks an entry as well as dropping it; the copy shares its entries with the list, so a running
 * tick skips what was just removed. Finished animations stay listed until the end of a tick, which
 * is why lookups and counts test isFinished.
 */
#include "platform/animation/Juggler.hpp"

#include "base/AppScope.hpp"
#include "base/Errors.hpp"

#include <algorithm>

namespace boxcar {

namespace {

/// Frame times that add up to a delay must reach it in spite of rounding.
constexpr double TIME_TOLERANCE = 1e-9;

struct RealTime {
    Juggler clock{Ease::QUAD_OUT};
};

} // namespace

DelayedCall::DelayedCall(Owner owner, double seconds, std::function<void()> call, bool repeats)
    : _owner(std::move(owner)), _interval(seconds), _remaining(seconds), _call(std::move(call)), _repeats(repeats) {}

void DelayedCall::advanceTime(double seconds) {
    _remaining -= seconds;
    if (isFinished() || _remaining > TIME_TOLERANCE)
        return;
    // Set before the call, so that a cancel() from within a repeating call is not overwritten.
    _isFinished = !_repeats;
    // Carries the overshoot into the next round: with an interval of 1 and 0.1 left, a tick of 0.3
    // gives -0.2, then 0.8. However long the tick, it makes one call; a debt greater than the
    // interval is cut to 0, so the next tick calls once more and the rest is dropped.
    _remaining = std::max(0.0, _remaining + _interval);
    const auto keptAlive = _owner.retain();
    // A handle that outlives its call must not hold on to what the call captured.
    (_repeats ? _call : std::exchange(_call, {}))();
}

double DelayedCall::timeToChange() const {
    return isFinished() ? NEVER : std::max(0.0, _remaining);
}

void Juggler::add(const Ptr<Animatable>& animation) {
    if (animation && !contains(animation))
        _entries.push_back(std::make_shared<Entry>(Entry{animation}));
}

void Juggler::remove(const Ptr<Animatable>& animation) {
    removeIf([&](const Animatable& candidate) { return &candidate == animation.get(); });
}

bool Juggler::contains(const Ptr<Animatable>& animation) const {
    // A null pointer matches no entry, since add() lets none in, so it is not dereferenced here.
    return std::ranges::any_of(
        _entries, [&](const auto& entry) { return entry->animation == animation && !animation->isFinished(); });
}

void Juggler::removeTweens(const Object* target) {
    removeIf([&](const Animatable& animation) { return animation.animates(target); });
}

void Juggler::purge() {
    removeIf([](const Animatable&) { return true; });
}

std::size_t Juggler::size() const {
    return std::ranges::count_if(_entries, [](const auto& entry) { return !entry->animation->isFinished(); });
}

void Juggler::removeIf(const std::function<bool(const Animatable&)>& matches) {
    for (auto& entry : std::exchange(_entries, {})) {
        // The mark is for a tick that is still walking its copy of the list. What is removed and
        // then added again gets a new entry, so it waits for the next tick.
        entry->isRemoved = matches(*entry->animation);
        if (!entry->isRemoved)
            _entries.push_back(std::move(entry));
    }
}

Ptr<DelayedCall> Juggler::delayCall(Owner owner, double seconds, std::function<void()> call) {
    auto delayed = create<DelayedCall>(std::move(owner), seconds, std::move(call), false);
    add(delayed);
    return delayed;
}

Ptr<DelayedCall> Juggler::repeatCall(Owner owner, double seconds, std::function<void()> call) {
    auto delayed = create<DelayedCall>(std::move(owner), seconds, std::move(call), true);
    add(delayed);
    return delayed;
}

Ptr<Tween> Juggler::tween(Owner owner, const Ptr<DisplayObject>& target, double seconds, TweenVars vars) {
    // Filled in here because a Tween without an ease falls back to LINEAR, not to this clock's
    // default.
    vars.ease = vars.ease.value_or(_defaultEase);
    if (!target)
        throwMissing(typeid(Tween), "no target");
    auto tween = Tween::of(std::move(owner), *target, seconds, std::move(vars));
    add(tween);
    return tween;
}

void Juggler::advanceTime(double seconds) {
    for (const auto entries = _entries; const auto& entry : entries) {
        Animatable& animation = *entry->animation;
        if (!entry->isRemoved && !animation.isPaused() && !animation.isFinished())
            runGuarded([&] { animation.advanceTime(seconds); });
    }
    // Sweeps what is paused as well, such as a call cancelled while on hold.
    removeIf([](const Animatable& animation) { return animation.isFinished(); });
}

double Juggler::timeToChange() const {
    double soonest = NEVER;
    for (const auto& entry : _entries)
        if (const Animatable& animation = *entry->animation;
            !entry->isRemoved && !animation.isPaused() && !animation.isFinished())
            soonest = std::min(soonest, animation.timeToChange());
    return soonest;
}

Juggler& ticker() {
    return appScoped<RealTime>().clock;
}

} // namespace boxcar
