/*
 * Turns up to seven cards into one packed number that orders hands by strength, and picks the
 * cards behind it. rankHand first checks whether a suit holds five cards and takes the suited or
 * the unsuited path; both pack their result through RankingWriter. findBestHand reads that ranking
 * back by position to collect the cards, so the layout written and the layout read must agree.
 */
#include "poker/cards/HandEvaluator.hpp"

#include <bit>
#include <optional>

namespace boxcar::poker {

namespace {

using enum CardHandType;

int highest(ValueMask values) {
    return static_cast<int>(std::bit_width(values)) - 1;
}

/// The top of the highest five values in a row, or 0.
int straightTop(ValueMask values) {
    values = withLowAce(values);
    // A bit survives only if the four values below it are held too, so it marks a straight's top:
    // 5 to 10 leaves bits 9 and 10.
    const auto tops = values & values << 1 & values << 2 & values << 3 & values << 4;
    return tops ? highest(tops) : 0;
}

/// Writes a ranking list from its first entry on.
class RankingWriter {
public:
    explicit RankingWriter(CardHandType type) { add(static_cast<int>(type)); }

    template <class... Values>
    RankingWriter& add(Values... values) {
        ((_packed |= static_cast<std::uint32_t>(values) << FoundHand::shiftOf(_position++)), ...);
        return *this;
    }

    FoundHand addKickerCards(ValueMask values) {
        // Stops after five values or when the cards run out; entries not written stay 0.
        while (values && _position <= HAND_SIZE) {
            const int kicker = highest(values);
            add(kicker);
            values ^= valueBit(kicker);
        }
        return done();
    }

    FoundHand done() const { return FoundHand(_packed); }

private:
    std::uint32_t _packed = 0;
    int _position = 0;
};

FoundHand rankStraight(CardHandType type, int top) {
    // In a five-high straight the ace counts as 1, but the ranking stores 14, the value under
    // which findBestHand looks for the card.
    const int bottom = top - 4 == LOW_ACE ? CardDataVO::ACE : top - 4;
    return RankingWriter(type).add(top, top - 1, top - 2, top - 3, bottom).done();
}

std::optional<CardType> flushSuit(CardSet cards) {
    for (const auto type : CARD_TYPES)
        if (countValues(cards.suit(type)) >= HAND_SIZE)
            return type;
    return std::nullopt;
}

FoundHand rankSuited(ValueMask suited) {
    if (const int top = straightTop(suited))
        return rankStraight(top == CardDataVO::ACE ? ROYAL_FLUSH : STRAIGHT_FLUSH, top);
    return RankingWriter(FLUSH).addKickerCards(suited);
}

FoundHand rankUnsuited(CardSet cards) {
    const auto [held, pairs, threes, fours] = cards.valuesByCount();
    if (fours) {
        const int four = highest(fours);
        return RankingWriter(FOUR_OF_A_KIND).add(four, four, four, four).addKickerCards(held ^ valueBit(four));
    }
    const int three = threes ? highest(threes) : 0;
    // The values held three times are also in `pairs`, so a second three serves as the pair: 9 9 9
    // 4 4 4 2 gives [6, 9, 4, 9, 9, 4].
    if (three && pairs != valueBit(three)) {
        const int pair = highest(pairs ^ valueBit(three));
        return RankingWriter(FULL_HOUSE).add(three, pair, three, three, pair).done();
    }
    if (const int top = straightTop(held))
        return rankStraight(STRAIGHT, top);
    if (three)
        return RankingWriter(THREE_OF_A_KIND).add(three, three, three).addKickerCards(held ^ threes);
    // Clearing the lowest bit leaves 0 when fewer than two values are held, so a lone card gives
    // the empty hand, not a high card.
    if (!pairs)
        return held & (held - 1) ? RankingWriter(HIGH_CARD).addKickerCards(held) : FoundHand();

    const int high = highest(pairs);
    if (pairs == valueBit(high))
        return RankingWriter(PAIR).add(high, high).addKickerCards(held ^ pairs);
    const int low = highest(pairs ^ valueBit(high));
    // A third pair stays among the kickers: K K 8 8 5 5 3 gives [2, 13, 8, 13, 8, 5].
    return RankingWriter(TWO_PAIR).add(high, low, high, low).addKickerCards(held ^ valueBit(high) ^ valueBit(low));
}

/// The positions of the ranking list in the order in which their cards are laid out.
std::array<int, HAND_SIZE> cardOrder(CardHandType type) {
    switch (type) {
    case TWO_PAIR: return {1, 3, 2, 4, 5};
    case FULL_HOUSE: return {1, 3, 4, 2, 5};
    default: return {1, 2, 3, 4, 5};
    }
}

constexpr std::array HAND_CARD_AMOUNTS = {1, 2, 4, 3, 5, 5, 5, 4, 5, 5};

} // namespace

std::vector<int> FoundHand::toList() const {
    std::vector<int> list;
    // A high card has type 0, so a zero ends the list only after position 0.
    for (int position = 0; !empty() && position <= HAND_SIZE && (position == 0 || (*this)[position]); ++position)
        list.push_back((*this)[position]);
    return list;
}

FoundHand rankHand(CardSet cards) {
    // Seven cards that hold a flush have no room for a full house or four of a kind.
    const auto suit = flushSuit(cards);
    return suit ? rankSuited(cards.suit(*suit)) : rankUnsuited(cards);
}

BestHand findBestHand(CardSet cards) {
    BestHand best{rankHand(cards)};
    if (best.foundHand.empty())
        return best;

    auto& found = best.foundHandCards;
    found.handCardAmount = HAND_CARD_AMOUNTS[best.foundHand[0]];
    // Asked before the loop, because takeOne has to use up cards for a pair to get two different
    // ones.
    const auto suit = flushSuit(cards);
    for (const int position : cardOrder(best.foundHand.type()))
        if (const int value = best.foundHand[position])
            found.cards[found.cardAmount++] = suit ? CardDataVO::of(value, *suit) : cards.takeOne(value);
    return best;
}

} // namespace boxcar::poker
