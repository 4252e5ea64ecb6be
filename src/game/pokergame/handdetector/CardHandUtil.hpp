#pragma once

#include "records/CardDataVO.hpp"

#include <optional>
#include <span>
#include <vector>

namespace boxcar {

struct CardHandInfoDataVO {
    CardHandType handType = CardHandType::HIGH_CARD;
    /// The cards that make the hand, without kickers: the larger group first, and else the highest card first. The
    /// ace of a five-high straight comes last.
    std::vector<CardDataVO> foundedCards;
};

/// Names the best hand in a set of cards. It asks the engine's evaluator, so the hand that a learner is shown is the
/// one that the showdown pays.
namespace CardHandUtil {

/// Takes up to seven cards in all, and passes over blank ones. Nothing when there is no card.
std::optional<CardHandInfoDataVO> getHandInfo(std::span<const CardDataVO> playerCards,
                                              std::span<const CardDataVO> dealerCards = {});
std::optional<CardHandInfoDataVO> getHandInfo(const PokerPlayerCards& playerCards,
                                              std::span<const CardDataVO> dealerCards);

} // namespace CardHandUtil

} // namespace boxcar
