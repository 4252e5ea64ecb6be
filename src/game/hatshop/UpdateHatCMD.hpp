#pragma once

#include "platform/mvc/Command.hpp"

namespace boxcar {

/// Puts a hat on, buying it first if need be. Body: a `HatDataVO`, of which only the id counts.
class UpdateHatCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

} // namespace boxcar
