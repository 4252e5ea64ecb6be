#pragma once

#include "platform/mvc/Command.hpp"

namespace boxcar {

/// Offers to share a post about the game.
class ShareFacebookCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

/// A post has been shared. It earns no reward.
class CompleteFacebookShareCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

} // namespace boxcar
