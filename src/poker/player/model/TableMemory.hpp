#pragma once

#include "poker/PokerSave.hpp"

namespace boxcar::poker {

/// What is remembered of the players who are in for the highest bet, on streets like this one.
struct MemoryInfo {
    /// Their mean share of raises, in percent.
    double average = 0;
    /// The mean number of actions that this rests on.
    double averageAsked = 0;
    int amount = 0;
};

struct RaisedInfo {
    /// On this street.
    int timesRaisedInTurn = 0;
    /// In this hand.
    int timesRaised = 0;
};

/// Counts one action of a seat, for its street and in all.
void processToMemory(PokerSave& save, int seat, int ActionCounts::*action);

/// Nothing when none of the other players qualifies, or too little has been seen of them.
std::optional<MemoryInfo> getMemoryInfo(const PokerSave& save, int seat);

/// The raises of the other seats that are still in.
RaisedInfo getAmountRaisedInfo(const RoundObj& round, int seat);

} // namespace boxcar::poker
