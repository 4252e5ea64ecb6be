#pragma once

#include "base/Object.hpp"
#include "records/PokerGameSpeed.hpp"

#include <functional>

namespace boxcar {
class Random;
}

namespace boxcar::poker {

/// What the engine needs of the program around it.
class PokerHost {
public:
    virtual ~PokerHost() = default;

    virtual Random& random() = 0;
    /// Calls back on the poker table's clock, unless the owner has gone by then.
    virtual void delayedCallInMS(Owner owner, double milliseconds, std::function<void()> call) = 0;
    virtual double pokerTimeScale() const = 0;
    virtual PokerGameSpeed getGameSpeed() const = 0;
    /// The user has folded and skips the rest of the hand.
    virtual bool isRoundSkipped() const = 0;
    /// The in-game day; games begun on the first two have beginner's luck.
    virtual int getCurrentDay() const = 0;
};

} // namespace boxcar::poker
