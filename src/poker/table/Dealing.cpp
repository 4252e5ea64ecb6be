/*
 * Moves cards from the round's deck to the seats and the board, so that a card once dealt cannot
 * come up again in the hand. setPlayerCards has to run first, as it refills the deck. favour needs
 * those hole cards to compare and swap, and getTableCards then extends the board street by street.
 */
#include "poker/table/Dealing.hpp"

#include "base/Random.hpp"
#include "poker/player/conf/CharacterTuning.hpp"
#include "poker/table/Showdown.hpp"

namespace boxcar::poker {

namespace {

constexpr ByStreet<std::size_t> BOARD_SIZE = {0, 3, 4, 5};
// Card ids start at 1, so this one is never found in the deck and makes spliceFixedCard draw at
// random.
constexpr int NO_CARD = 0;

} // namespace

void Dealing::setPlayerCards() {
    resetDeck();
    _round.playerCard.assign(_round.playersPlaying.size(), {});
    for (const int seat : _round.dealtSeats()) {
        const auto first = nextHoleCard(seat, 0);
        _round.playerCard[seat] = {first, nextHoleCard(seat, 1)};
    }
}

void Dealing::favour(int seat) {
    pickTableCards();
    if (!_round.isDealtIn(seat))
        return;
    // Judged on all five board cards, so the swap settles who is ahead at the river, not on an
    // earlier street. It changes nothing when the seat already holds the winning cards.
    const int winner = getWinnersArray(_round, _round.dealtSeats(), _round.pickedTableCards).groups.front().front();
    std::swap(_round.playerCard[winner], _round.playerCard[seat]);
}

std::vector<CardDataVO> Dealing::getTableCards() {
    std::vector<CardDataVO> cards;
    // Fills up to the size for the street: the flop adds three cards, the turn one, and a repeated
    // call on the same street none.
    while (_round.tableCards.size() < BOARD_SIZE[_round.state]) {
        cards.push_back(nextTableCard());
        _round.tableCards.push_back(cards.back());
    }
    return cards;
}

void Dealing::resetDeck() {
    _round.deck.resize(CardDataVO::DECK_SIZE);
    for (int id = 1; id <= CardDataVO::DECK_SIZE; ++id)
        _round.deck[id - 1] = CardDataVO::fromId(id);
}

void Dealing::pickTableCards() {
    while (_round.pickedTableCards.size() < BOARD_SIZE.river)
        _round.pickedTableCards.push_back(spliceRandomCard());
}

CardDataVO Dealing::nextHoleCard(int seat, std::size_t index) {
    if (!_fixedCards)
        return spliceRandomCard();
    return spliceFixedCard(seat < std::ssize(_fixedCards->seats) ? _fixedCards->seats[seat][index] : NO_CARD);
}

CardDataVO Dealing::nextTableCard() {
    const auto index = _round.tableCards.size();
    if (_fixedCards)
        return spliceFixedCard(index < _fixedCards->table.size() ? _fixedCards->table[index] : NO_CARD);
    return index < _round.pickedTableCards.size() ? _round.pickedTableCards[index] : spliceRandomCard();
}

CardDataVO Dealing::spliceRandomCard() {
    return spliceAt(_random.below(static_cast<int>(_round.deck.size())));
}

CardDataVO Dealing::spliceFixedCard(int id) {
    const auto& deck = _round.deck;
    // A card that the deal names twice is found only the first time; the second request falls
    // through to a random one.
    if (const auto card = std::ranges::find(deck, id, &CardDataVO::id); card != deck.end())
        return spliceAt(card - deck.begin());

    std::vector<std::ptrdiff_t> free;
    // A random filler must not use up a card that the fixed deal promises to a later seat or
    // street.
    for (std::ptrdiff_t index = 0; index < std::ssize(deck); ++index)
        if (!isReserved(deck[index]))
            free.push_back(index);
    return spliceAt(free.at(_random.below(static_cast<int>(free.size()))));
}

CardDataVO Dealing::spliceAt(std::ptrdiff_t index) {
    // Copied before the erase, which shifts the following cards down over this place.
    const auto card = _round.deck.at(index);
    _round.deck.erase(_round.deck.begin() + index);
    return card;
}

bool Dealing::isReserved(const CardDataVO& card) const {
    const auto names = [&](const auto& ids) { return std::ranges::count(ids, card.id) > 0; };
    return names(_fixedCards->table) || std::ranges::any_of(_fixedCards->seats, names);
}

} // namespace boxcar::poker
