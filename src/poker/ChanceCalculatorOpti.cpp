/*
 * Collects a seat's hole cards, the board, the street and the number of filled seats from the save
 * for estimateChances.
 */
#include "poker/ChanceCalculatorOpti.hpp"

#include "poker/PokerSave.hpp"

namespace boxcar::poker {

std::vector<ChanceEstimate> ChanceCalculatorOpti::getInfo(int seat) const {
    const auto filledSeats = static_cast<int>(_pokerSave.filledSeats.size());
    const auto& round = _pokerSave.roundObj;
    if (!round)
        return estimateChances({}, {}, Street::PREFLOP, filledSeats);
    // A seat that was not dealt in is estimated with no hole cards.
    const auto holeCards = round->isDealtIn(seat) ? CardSet(round->playerCard[seat]) : CardSet();
    return estimateChances(holeCards, CardSet(round->tableCards), round->state, filledSeats);
}

} // namespace boxcar::poker
