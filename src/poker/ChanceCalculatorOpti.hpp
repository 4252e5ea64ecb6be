#pragma once

#include "poker/cards/HandEvaluator.hpp"
#include "poker/cards/OddsEstimator.hpp"

namespace boxcar::poker {

struct PokerSave;

/// The card arithmetic of one game.
class ChanceCalculatorOpti {
public:
    /// The registry holds the newest engine's, as a `const ChanceCalculatorOpti*`.
    static constexpr std::string_view REGISTRY_KEY = "chanceCalculator";

    explicit ChanceCalculatorOpti(const PokerSave& pokerSave) : _pokerSave(pokerSave) {}

    /// The best hand in up to seven cards: the hole cards and the board together.
    static BestHand getBestHand(std::span<const CardDataVO> cards) { return findBestHand(CardSet(cards)); }

    /// The strength of a seat's cards on the present street.
    std::vector<ChanceEstimate> getInfo(int seat) const;

private:
    const PokerSave& _pokerSave;
};

} // namespace boxcar::poker
