#pragma once

#include "records/Chips.hpp"
#include "records/DecisionType.hpp"

namespace boxcar {

/// The request for the user's action: the choices of this turn, named and sized by the engine, so that the control
/// bar calls each one what the table will call it once it is taken.
struct UserActionDataVO {
    /// What a call costs; 0 when the user may check.
    Chips chipsRequired = 0;
    /// The smallest step of a raise.
    Chips minimalBet = 0;
    /// The check/call button: CHECK, CALL, or ALL_IN when the call takes the whole stack.
    DecisionType callWord = DecisionType::CHECK;
    /// The bet button short of the whole stack: BET on a street without a bet, else RAISE (the big blind is one).
    DecisionType betWord = DecisionType::BET;
    /// The bet slider's ends: the smallest bet, the call included, and the whole stack. Both 0 when no bet is
    /// possible: the call takes the whole stack, or everybody else still in is all in.
    Chips smallestBet = 0;
    Chips largestBet = 0;

    bool canBet() const { return largestBet > 0; }
};

} // namespace boxcar
