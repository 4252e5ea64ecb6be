/*
 * Pools a player's cards with the board, lets the engine's evaluator find the best hand, and
 * returns its type and the cards that make it.
 */
#include "game/pokergame/handdetector/CardHandUtil.hpp"

#include "poker/cards/HandEvaluator.hpp"

namespace boxcar::CardHandUtil {

std::optional<CardHandInfoDataVO> getHandInfo(std::span<const CardDataVO> playerCards,
                                              std::span<const CardDataVO> dealerCards) {
    poker::CardSet cards;
    // Points into the caller's cards, so it holds for this call only; it also tells whether any
    // card was found.
    const CardDataVO* last = nullptr;
    for (const auto list : {playerCards, dealerCards})
        for (const auto& card : list)
            if (card != CardDataVO{}) {
                cards.add(card);
                last = &card;
            }
    if (!last)
        return std::nullopt;

    const auto best = poker::findBestHand(cards);
    // The evaluator does not rank a lone card.
    if (best.foundHand.empty())
        return CardHandInfoDataVO{CardHandType::HIGH_CARD, {*last}};
    const auto hand = best.foundHandCards.withoutKickers();
    return CardHandInfoDataVO{best.foundHand.type(), {hand.begin(), hand.end()}};
}

std::optional<CardHandInfoDataVO> getHandInfo(const PokerPlayerCards& playerCards,
                                              std::span<const CardDataVO> dealerCards) {
    // The temporary array lives until the call returns, and the result holds copies of the cards.
    return getHandInfo(std::array{playerCards.firstCard, playerCards.secondCard}, dealerCards);
}

} // namespace boxcar::CardHandUtil
