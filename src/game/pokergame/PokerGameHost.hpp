#pragma once

#include "poker/PokerHost.hpp"

namespace boxcar {

/// Gives the engine the game's chance, its table clock and its options.
class PokerGameHost final : public poker::PokerHost {
public:
    Random& random() override;
    void delayedCallInMS(Owner owner, double milliseconds, std::function<void()> call) override;
    double pokerTimeScale() const override;
    PokerGameSpeed getGameSpeed() const override;
    bool isRoundSkipped() const override;
    int getCurrentDay() const override;
};

} // namespace boxcar
