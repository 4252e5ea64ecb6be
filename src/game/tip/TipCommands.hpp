#pragma once

#include "platform/mvc/Command.hpp"

namespace boxcar {

/// Shows those of the tips that are due. Body: a tip id, or a `std::vector<std::string>` of them.
class ShowTipCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

/// Drops the waiting tips and switches tips off.
class HideAllTipsCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

} // namespace boxcar
