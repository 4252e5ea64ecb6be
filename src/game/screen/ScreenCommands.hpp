#pragma once

#include "platform/mvc/Command.hpp"

namespace boxcar {

/// Closes all popups and asks for a screen. Body: a name of `ScreenNames`, with or without the force suffix.
class ChangeScreenCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

/// Opens what belongs over a screen that has just been built.
class ChangeScreenCompletedCMD final : public Command {
public:
    void execute(const Notification& notification) override;
    std::string logMessage(const Notification& notification) const override;
};

/// Saves and ends the app.
class HandleExitAppCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

} // namespace boxcar
