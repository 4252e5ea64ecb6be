#pragma once

#include "platform/mvc/Command.hpp"

namespace boxcar {

/// Scores a hand that the user won, by its type and by the players it busted. Body: a `PokerRoundCompleteDataVO`.
class SetScoreByCurrentHandCMD final : public Command {
public:
    void execute(const Notification& notification) override;
};

} // namespace boxcar
