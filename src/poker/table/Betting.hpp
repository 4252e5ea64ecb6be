#pragma once

#include "poker/PokerSave.hpp"

namespace boxcar::poker {

struct PlayerAction {
    DecisionType action = DecisionType::CHECK;
    /// The chips that leave the stack, the price of the call included.
    Chips addChips = 0;
    HouseBetDataVO houseObj;

    Chips total() const { return addChips + houseObj.value; }
};

/// Opens the betting of a street.
void initTurn(RoundObj& round, int activePerson, Chips highestBet = 0, int highestBetOwner = 0);

/// Moves the action's chips and houses into the pot, and notes a seat that has nothing left as all-in.
void putIntoPot(PokerSave& save, int seat, const PlayerAction& action);

/// What a call costs the seat when the engine asks. A big blind that was posted short still has to be called in full.
Chips chipsNeededToCall(const RoundObj& round, int seat);

/// What the seat lacks to match the street's highest bet, with no floor for a short big blind. The lessons price
/// their prompts and scripted moves so, and the engine takes an action that puts in less, short of all-in, as a fold.
Chips chipsShortOfHighestBet(const TurnObj& turn, int seat);

/// The action as a fold, check, call or raise, before the table is looked at.
PlayerAction simplify(PlayerAction action);

/// Makes a simplified action fit the seat's stack and the highest bet, books it and passes the turn on.
/// Returns it as applied: as ALL_IN when it leaves the seat without chips.
PlayerAction applyAction(PokerSave& save, int seat, PlayerAction action);

/// How long an opponent seems to think, in milliseconds.
double drawDecisionDelay(Street street, DecisionType action, double pokerTimeScale, Random& random);

} // namespace boxcar::poker
