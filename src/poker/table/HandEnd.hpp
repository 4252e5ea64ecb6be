#pragma once

#include "poker/HandResult.hpp"

namespace boxcar::poker {

/// Pays the hand according to its `turnObj.winner` and notes the winnings in `lastHand`. Then the busted players leave,
/// the moods change and the tables of a tournament are balanced. The result lacks the stack and emotion collections.
HandResult payHand(PokerSave& save, ShowList showCards, LastPlayedHand& lastHand, Random& random);

/// Empties a seat, and tells why.
Leaver leaveTable(PokerSave& save, int seat, LeaveReason reason);

/// The stacks of less than two big blinds, and those of twice the others' average or more.
StackCollection getShortAndBigStack(const PokerSave& save);

} // namespace boxcar::poker
