#pragma once

#include "platform/mvc/Command.hpp"

namespace boxcar {

/// Brings up the saved data, sound, services and texts, and starts the stage. Once the stage has its root, the art is
/// loaded; the splash screen follows that, and launches the game.
class StartUpCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

} // namespace boxcar
