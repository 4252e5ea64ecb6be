#pragma once

#include "platform/mvc/Command.hpp"

namespace boxcar {

/// Stores the current account and its game state, wholly or not at all. Without an account it does nothing. A failure
/// is told to the player, not thrown: what comes after a save goes on.
class SaveGameCMD final : public Command {
public:
    void execute(const Notification& notification) override;
    std::string logMessage(const Notification& notification) const override;
};

/// Hands the current account's stored game state to the proxies, and creates the user's player anew.
class LoadGameCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

/// Gives the current account the game state of a new one.
class ResetSaveDataCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

} // namespace boxcar
