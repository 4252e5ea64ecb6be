/*
 * Lets notifications start the loading of the permanent atlases or of one asset zone.
 */
#pragma once

#include "platform/mvc/Command.hpp"

namespace boxcar {

// Ignores the notification's body; running it again loads nothing more.
class LoadPermanentAssetsCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

/// Body: an `AssetZone`.
class LoadAssetZoneCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

} // namespace boxcar
