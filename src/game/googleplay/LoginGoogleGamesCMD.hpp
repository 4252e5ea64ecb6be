#pragma once

#include "platform/mvc/Command.hpp"

namespace boxcar {

/// Signs in to the games service, unless the user is signed in.
class LoginGoogleGamesCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

} // namespace boxcar
