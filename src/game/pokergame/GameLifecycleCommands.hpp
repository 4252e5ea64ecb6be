#pragma once

#include "platform/mvc/Command.hpp"

// The commands that create, start and end a poker game.
namespace boxcar {

/// Seats the user with the four regulars for a lesson. Body: the chapter id, a text.
class CreateTutorialPokerGameCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

/// Makes a game the current one, with a fresh, idle engine. Body: a `PokerGameDataVO`.
class CreatePokerGameCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

/// Deals the first hand.
class StartPokerGameCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

/// Ends the game and sends the finish notification of its type. The game and its engine stay until the next one.
class FinishPokerGameCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

/// Completes the lesson, however its last hand went.
class FinishTutorialGameCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

/// Shows and sounds the result of the finished game, and has the room close.
class ShowPokerFinishMessageCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

/// Ends the game at once, with the user in last place.
class LeaveTableNowCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

/// Has the user leave when the next hand starts.
class LeaveTableWhenRoundIsOverCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

/// Drops the current game.
class ClearCurrentPokerGameCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

/// Gives up a scenario game that cannot go on, and refunds its buy-in.
class HandlePokerGameCrashCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

} // namespace boxcar
