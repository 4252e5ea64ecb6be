#pragma once

#include "platform/mvc/Command.hpp"

namespace boxcar {

/// Points the sound engine at the application directory.
class InitializeSoundManagerCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

/// Body: a double, 0..1. The running track follows at once.
class SetMusicVolumeCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

/// Body: a double, 0..1. It holds from the next effect on.
class SetEffectVolumeCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

/// Body: a double, 0..1. It holds from the next voice on.
class SetVoiceVolumeCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

} // namespace boxcar
