/*
 * Counts what each seat does, per street and overall, and condenses the counts of opponents into
 * averages. Both processToMemory and getMemoryInfo pick the counters by the round's present
 * street, so what is noted on one street is weighed only on the same one. getAmountRaisedInfo
 * leaves these counters aside and sums the raise tallies of the running hand.
 */
#include "poker/player/model/TableMemory.hpp"

#include "base/Numbers.hpp"
#include "poker/table/TurnOrder.hpp"

namespace boxcar::poker {

namespace {

constexpr int LEAST_ACTIONS_TO_JUDGE = 5;

double calculateAverageRaised(const ActionCounts& counts) {
    // 2 raises and 1 re-raise among 12 actions give 25. The minimum in getMemoryInfo keeps a total
    // of 0 from getting here.
    return roundHalfUp((counts.raised + counts.reRaised) * 100.0 / counts.total);
}

bool isInForHighestBet(const RoundObj& round, int seat) {
    const auto& action = round.turnObj.actions_array[seat];
    // A posted blind alone does not qualify a seat: it must have acted on this street.
    return round.isAllIn(seat) || (action.asked && action.bet >= round.turnObj.highestBet);
}

} // namespace

void processToMemory(PokerSave& save, int seat, int ActionCounts::*action) {
    auto& memory = save.memory.at(seat);
    for (auto* counts : {&memory.total, &memory.streets.at(static_cast<std::size_t>(save.round().state))}) {
        ++(counts->*action);
        ++counts->total;
    }
}

std::optional<MemoryInfo> getMemoryInfo(const PokerSave& save, int seat) {
    const auto& round = save.round();
    MemoryInfo sums;
    for (const int other : seatsAfter(round, seat)) {
        const auto& counts = save.memory[other].streets.at(static_cast<std::size_t>(round.state));
        if (isInForHighestBet(round, other) && counts.total >= LEAST_ACTIONS_TO_JUDGE) {
            sums.average += calculateAverageRaised(counts);
            sums.averageAsked += counts.total;
            ++sums.amount;
        }
    }
    if (sums.amount == 0)
        return std::nullopt;
    return MemoryInfo{sums.average / sums.amount, sums.averageAsked / sums.amount, sums.amount};
}

RaisedInfo getAmountRaisedInfo(const RoundObj& round, int seat) {
    RaisedInfo raises;
    for (const int other : round.playingSeats()) {
        if (other != seat) {
            raises.timesRaisedInTurn += round.turnObj.actions_array[other].timesRaisedInTurn;
            raises.timesRaised += round.playersPlaying[other]->timesRaised;
        }
    }
    return raises;
}

} // namespace boxcar::poker
