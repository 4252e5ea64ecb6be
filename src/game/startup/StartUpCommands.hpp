#pragma once

#include "platform/mvc/Command.hpp"

namespace boxcar {

/// Initialises what depends on the install record.
class InitializeProxiesCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

/// Initialises what can wait for the end of the splash screen.
class InitializeProxiesAfterFirstLoadCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

/// Body: an id of `StartUpActionList`.
class ConfirmStartUpActionCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

/// Ends the start-up with the main menu.
class LaunchGameCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

/// Opens the main menu and tells the screen proxy that the game is on.
class StartGameCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

/// Reports the current account's first play to the services, once.
class CheckForFirstPlayCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

/// Has nothing to do in this game.
class SplashScreenEndedCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

} // namespace boxcar
