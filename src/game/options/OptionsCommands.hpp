#pragma once

#include "platform/mvc/Command.hpp"

namespace boxcar {

/// Applies one `BaseOptionsParamVO`, or an `OptionParamList` in order.
class SetOptionsCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

/// Hands the stored volumes to the sound.
class SetStartupOptionsCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

} // namespace boxcar
