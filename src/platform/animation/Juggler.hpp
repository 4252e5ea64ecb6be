#pragma once

#include "platform/animation/Tween.hpp"

namespace boxcar {

/// Calls a function when a delay has run out, once or again and again.
class DelayedCall final : public Animatable {
public:
    DelayedCall(Owner owner, double seconds, std::function<void()> call, bool repeats);

    /// Stops the call, whichever clock it is on.
    void cancel() { _isFinished = true; }

    void advanceTime(double seconds) override;
    bool isFinished() const override { return _isFinished || !_owner.isAlive(); }
    double timeToChange() const override;

private:
    Owner _owner;
    double _interval;
    double _remaining;
    std::function<void()> _call;
    bool _repeats;
    bool _isFinished = false;
};

/// A clock: it advances what is on it, in the order added, and drops what has finished. Callbacks may add, remove
/// and purge; what they add is first advanced on the next tick.
class Juggler : public Animatable {
public:
    /// `defaultEase` is for tweens that name none.
    explicit Juggler(Ease defaultEase = Ease::LINEAR) : _defaultEase(defaultEase) {}

    /// Adding what is already on the clock changes nothing.
    void add(const Ptr<Animatable>& animation);
    void remove(const Ptr<Animatable>& animation);
    bool contains(const Ptr<Animatable>& animation) const;
    /// Removes the tweens of that target, and the timelines that move it.
    void removeTweens(const Object* target);
    void purge();
    /// How many things are running.
    std::size_t size() const;

    /// A delay of 0 fires on the next tick.
    Ptr<DelayedCall> delayCall(Owner owner, double seconds, std::function<void()> call);
    Ptr<DelayedCall> repeatCall(Owner owner, double seconds, std::function<void()> call);

    /// The tween dies with its owner, and with its target.
    Ptr<Tween> tween(Owner owner, const Ptr<DisplayObject>& target, double seconds, TweenVars vars);

    void advanceTime(double seconds) override;
    /// The soonest of what runs on it.
    double timeToChange() const override;

private:
    struct Entry {
        Ptr<Animatable> animation;
        bool isRemoved = false;
    };

    void removeIf(const std::function<bool(const Animatable&)>& matches);

    std::vector<Ptr<Entry>> _entries;
    Ease _defaultEase;
};

/// The real-time clock: never scaled, paused or purged, and running in the background too. Its tweens ease out
/// unless told otherwise. It also serves for one-shot and repeating timers.
Juggler& ticker();

} // namespace boxcar
