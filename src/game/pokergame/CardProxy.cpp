/*
 * Fills a map with one card per id, from 1 to the deck size, and answers lookups from it. Fixed
 * deals are resolved against the same map.
 */
#include "game/pokergame/CardProxy.hpp"

namespace boxcar {

void CardProxy::init() {
    for (int id = 1; id <= CardDataVO::DECK_SIZE; ++id)
        addCard(CardDataVO::fromId(id));
}

const CardDataVO* CardProxy::getCardById(int id) const {
    const auto found = _data.cardDic.find(id);
    // Points into the map, whose entries stay in place when other cards are added.
    return found == _data.cardDic.end() ? nullptr : &found->second;
}

const CardDataVO* CardProxy::getCardByValueAndType(int value, CardType type) const {
    return getCardById(CardDataVO::of(value, type).id);
}

poker::FixedCards CardProxy::createFixedCardSetForPokerModel(const FixedRoundCardListDataVO& fixedCards) const {
    const auto idOf = [this](const CardDataVO& card) {
        return require(getCardByValueAndType(card.value, card.type)).id;
    };
    poker::FixedCards deal;
    // The order of `playerCards` is kept, so a pair's position carries over to `seats`.
    for (const auto& [first, second] : fixedCards.playerCards)
        deal.seats.push_back({idOf(first), idOf(second)});
    for (const auto& card : fixedCards.tableCards)
        deal.table.push_back(idOf(card));
    return deal;
}

} // namespace boxcar
