#pragma once

#include "poker/PokerSave.hpp"
#include "records/UserActionDataVO.hpp"

namespace boxcar::poker {

struct PlayerAction {
    DecisionType action = DecisionType::CHECK;
    /// The chips that leave the stack, the price of the call included.
    Chips addChips = 0;
    HouseBetDataVO houseObj;

    Chips total() const { return addChips + houseObj.value; }
};

/// An action as the engine booked it, and what the table calls it.
struct AppliedAction {
    /// Fold, check, call or raise, or ALL_IN when it left the seat without chips.
    PlayerAction action;
    /// The word of the seat's box (`tableWord`).
    DecisionType tableWord = DecisionType::CHECK;
};

/// The part of the largest stake that no other seat has matched nor can match any more, with all it has: the payout
/// gives it back to its owner, so it is not there to be won. It is known as soon as the bet is made above every
/// stack that could answer it.
struct UncalledExcess {
    int seat = NO_SEAT;
    Chips chips = 0;
};

/// Opens the betting of a street.
void initTurn(RoundObj& round, int activePerson, Chips highestBet = 0, int highestBetOwner = 0);

/// Moves the action's chips and houses into the pot, and notes a seat that has nothing left as all-in.
void putIntoPot(PokerSave& save, int seat, PlayerAction action);

/// Every other seat still in the hand is all in: the seat may call or fold, and nothing more.
bool isUnanswerable(const RoundObj& round, int seat);

std::optional<UncalledExcess> uncalledExcess(const PokerSave& save);

/// What a call costs the seat when the engine asks. A big blind that was posted short still has to be called in full.
Chips chipsNeededToCall(const RoundObj& round, int seat);

/// What the seat lacks to match the street's highest bet, with no floor for a short big blind. The lessons price
/// their prompts and scripted moves so, and the engine takes an action that puts in less, short of all-in, as a fold.
Chips chipsShortOfHighestBet(const TurnObj& turn, int seat);

/// The action as a fold, check, call or raise, before the table is looked at.
PlayerAction simplify(PlayerAction action);

/// What the table calls an action as applied, on a street that had a bet before it or not. The first bet of a street
/// is a BET, though the engine books it as a raise. A check that pays, as a lesson's script may make it, is a CALL, and
/// so is a call that stakes houses alone, though the bridge reports a call of no chips as a check.
DecisionType tableWord(const PlayerAction& applied, bool streetHadBet);

/// The seat's choices when it is asked with `chipsRequired` to call, each in the word `tableWord` will give it.
UserActionDataVO offerTo(const PokerSave& save, int seat, Chips chipsRequired);

/// Makes a simplified action fit the seat's stack and the highest bet, books it and passes the turn on.
AppliedAction applyAction(PokerSave& save, int seat, PlayerAction action);

/// How long an opponent seems to think, in milliseconds.
double drawDecisionDelay(Street street, DecisionType action, double pokerTimeScale, Random& random);

} // namespace boxcar::poker
