#pragma once

#include "platform/mvc/Command.hpp"

// The commands that begin and end the chapters.
namespace boxcar {

/// Builds the five chapters. Their arrows are aimed for the stage's size, so that must be known.
class InitTutorialDataCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

/// Gets a chapter ready; it then waits for its starter. Body: a `TutorialId`.
class StartTutorialCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

/// Plays a chapter from its start, in a fresh game. Body: a `TutorialId`.
class OpenTutorialCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

/// Opens the chapter after the one last played.
class OpenNextTutorialCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

/// Tears the active chapter down, completed or not, and gives the decisions back to the computer players.
class FinishTutorialCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

/// Notes a completed chapter in the log.
class TutorialFinishedCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

} // namespace boxcar
