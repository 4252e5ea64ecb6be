#pragma once

#include "platform/mvc/Command.hpp"

namespace boxcar {

/// Brings the stored game states up to the layout of this build, before anything else reads them.
class ValidateDatabaseCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

} // namespace boxcar
