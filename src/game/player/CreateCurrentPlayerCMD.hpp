#pragma once

#include "platform/mvc/Command.hpp"

namespace boxcar {

/// Builds the user's player from the current account and hat.
class CreateCurrentPlayerCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

} // namespace boxcar
