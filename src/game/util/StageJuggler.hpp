#pragma once

#include "game/util/FrameClock.hpp"

namespace boxcar {

/// The app clock: menus, popups and services. It runs on through screen changes, and passes the poker settings on
/// to the poker-table clock.
class StageJuggler final : public FrameClock {
public:
    /// The clock created last. There is none before the stage has its root: `instance` throws, `find` gives null.
    static StageJuggler& instance();
    static StageJuggler* find();

    void setPokerIsActive(bool isActive) override;
    /// Held to 1 or 2.
    void setPokerTimeScale(int scale) override;

protected:
    void onCreate() override;
};

} // namespace boxcar
