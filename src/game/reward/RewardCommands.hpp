#pragma once

#include "platform/mvc/Command.hpp"

namespace boxcar {

/// Grants a reward, if it is still available. Body: the reward id.
class GiveRewardCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

/// Sets the amounts that a later grant of a dynamic reward pays. Body: a `DynamicRewardParamVO`.
class GiveDynamicRewardCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

/// Tells the user about a granted reward. Body: the `RewardDataVO`.
class OpenRewardPopupCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

} // namespace boxcar
