#pragma once

#include "game/util/FrameClock.hpp"

namespace boxcar {

/// The poker-table clock: every table animation and the opponents' delays. Leaving the poker room purges it.
class PokerJuggler final : public FrameClock {
public:
    /// The clock created last. There is none before the stage has its root: `instance` throws, `find` gives null.
    static PokerJuggler& instance();
    static PokerJuggler* find();

    Ptr<DelayedCall> delayedCallInMS(Owner owner, std::function<void()> call, double milliseconds) override;
    /// Ignores `width` and `height`.
    void tweenTo(Owner owner, const Ptr<DisplayObject>& target, double seconds, TweenVars vars) override;

    /// Cancels the calls made through `delayedCallInMS`, and nothing else.
    void removeDelayedCalls();
    void doPurge(std::string_view requesterName = {}) override;

protected:
    void onCreate() override;

private:
    std::vector<std::weak_ptr<DelayedCall>> _delayedCalls;
};

} // namespace boxcar
