#pragma once

#include "poker/PokerSave.hpp"

namespace boxcar::poker {

/// What it means when the turn reaches a seat.
enum class AskResult {
    NOT_DEALT_IN,
    /// It has folded or is all-in.
    SKIP,
    /// Everybody else has folded.
    WINNER,
    /// Nobody is left to bet against, so the board is run out.
    ALL_IN_END,
    ASK,
    /// It has acted and matches the highest bet: the street is over.
    NEXT_STATE,
};

AskResult checkIfPlayerShouldBeAsked(const RoundObj& round, int seat);

/// The first seat after `start` that was dealt in, whether or not it has folded; NO_SEAT when there is no other.
int getNextPlayerIndex(const RoundObj& round, int start);

/// The other seats that were dealt in, clockwise from `start`.
std::vector<int> seatsAfter(const RoundObj& round, int start);

/// How many other seats still have to act on this street.
int getAmountPlayersAhead(const RoundObj& round, int seat);

/// Whether adding so much covers all that any other player still in could put up.
bool CheckIfRaiseCanBeAllin(const PokerSave& save, int seat, Chips betToAdd);

} // namespace boxcar::poker
