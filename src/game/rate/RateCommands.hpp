#pragma once

#include "platform/mvc/Command.hpp"

namespace boxcar {

/// Asks for the rating prompt, unless the game is rated. Body: nothing, or "forceOpen".
class CheckRatePopupToShowCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

/// The user has agreed to rate in the game's own popup.
class RateGameRequestCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

/// The user has declined in the game's own popup.
class RateGameDeclinedCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

/// Marks the game as rated.
class RateSelectedCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

} // namespace boxcar
