#pragma once

#include "platform/mvc/Command.hpp"

// The commands that carry a hand from its deal to its payout. Each runs before the views hear its notification.
namespace boxcar {

/// Makes the hand the current one. Body: a `PokerRoundDataVO`.
class StartNewPokerRoundCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

/// Copies stacks, stakes and folds from the engine into the players' records, and ranks the players by chips.
class UpdatePokerChipsCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

/// Hands the room's answer to the engine, or to the lesson that drives the hand. Body: a `poker::ViewReport`.
class ReportViewFinishCMD final : public Command {
public:
    void execute(const Notification& notification) override;
    std::string logMessage(const Notification& notification) const override;
};

/// Body: a `ProcessUserActionParamVO`.
class ProcessUserActionCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

/// Closes the street for a lesson: deals the next one, or pays out after the river.
class SetNextDealerStateCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

/// Adds a street to the current hand's board. Body: a `DealerActionDataVO`.
class AddDealerCardCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

/// Passes the result on to the trophies, the score and the services. Body: a `PokerRoundCompleteDataVO`.
class PokerGameRoundCompleteCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

/// Has the rest of the hand run without delays.
class FoldAndSkipCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

/// Offers a peek at every opponent who is still in the hand with closed cards.
class ShowAllAvailablePeekEyesCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

} // namespace boxcar
