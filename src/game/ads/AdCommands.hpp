#pragma once

#include "platform/mvc/Command.hpp"

namespace boxcar {

/// An ad has earned its reward. Body: an `AdRewardParamVO`.
class GetRewardDataCompletedCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

/// An ad's reward could not be fetched. Body: an `AdParamDataVO`.
class GetRewardDataFailedCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

} // namespace boxcar
