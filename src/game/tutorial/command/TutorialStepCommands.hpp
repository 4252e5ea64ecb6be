#pragma once

#include "platform/mvc/Command.hpp"

// The commands that carry out the current step of `TutorialProxy`. None ends its step: its result does.
namespace boxcar {

/// Makes an opponent's scripted move.
class NpcDesicionTutorialStepCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

/// Asks for the user's move, with only the taught controls switched on.
class PokerHudDisableTutorialStepCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

/// Queues a bubble that waits for its button.
class OpenPopupTutorialStepCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

/// Queues a bubble with an arrow.
class OpenPopupWithPointTutorialStepCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

/// Lets the engine play on by itself.
class ContinueWithAITutorialStepCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

} // namespace boxcar
