/*
 * Lists the hands that the held cards can still become, each with a percentage. The constructor
 * searches from the royal flush downwards and stops at the first kind that is held already, so
 * weaker kinds are left out. Each search turns a hand into a `Requirement`, the number of cards it
 * lacks and the ways to pick them. `record` drops what cannot come, stores the rest, and its
 * answer ends the search.
 */
#include "poker/cards/HandChances.hpp"

#include <algorithm>
#include <bit>

namespace boxcar::poker {

namespace {

using enum CardHandType;

constexpr int ACE = CardDataVO::ACE;
constexpr int DEUCE = CardDataVO::DEUCE;
constexpr int LOWEST_STRAIGHT_TOP = 5;
constexpr int LOWEST_FLUSH_TOP = 6;
constexpr int MAX_NEW_CARDS = 7;

/// [n][k]: the ways to choose k of n cards.
constexpr auto BINOMIALS = [] {
    std::array<std::array<double, MAX_NEW_CARDS + 1>, CardDataVO::DECK_SIZE + 1> table{};
    table[0][0] = 1;
    for (std::size_t n = 1; n < table.size(); ++n) {
        table[n][0] = 1;
        // Entries with k above n stay 0, so a hand that needs more cards than are unseen gets 0
        // ways and is refused by `record`.
        for (int k = 1; k <= MAX_NEW_CARDS; ++k)
            table[n][k] = table[n - 1][k - 1] + table[n - 1][k];
    }
    return table;
}();

} // namespace

HandChances::HandChances(const Outlook& outlook)
    : _outlook(outlook), _deckAmount(CardDataVO::DECK_SIZE - outlook.known.size()) {
    const bool beatsHighCard = searchStraightFlushPerc(ROYAL_FLUSH, ACE, ACE) ||
                               searchStraightFlushPerc(STRAIGHT_FLUSH, ACE - 1, LOWEST_STRAIGHT_TOP) ||
                               searchSameKindPerc(FOUR_OF_A_KIND, 4) ||
                               searchTwoValuesPerc(FULL_HOUSE, 3, 2, outlook.newCards) || searchFlushPerc() ||
                               searchStraightPerc() || searchSameKindPerc(THREE_OF_A_KIND, 3) ||
                               searchTwoValuesPerc(TWO_PAIR, 2, 2, outlook.newCards) || searchSameKindPerc(PAIR, 2);
    if (!beatsHighCard)
        searchTwoValuesPerc(HIGH_CARD, 1, 1, outlook.newHighCards);
}

bool HandChances::searchStraightFlushPerc(CardHandType type, int highestTop, int lowestTop) {
    bool isHeld = false;
    for (const auto suit : CARD_TYPES) {
        const auto held = withLowAce(_outlook.held.suit(suit));
        for (int top = highestTop; top >= lowestTop; --top) {
            const auto missing = straightMask(top) & ~held;
            if (!isNewGap(_suitedGaps[static_cast<int>(suit)], top, missing))
                continue;
            // The low ace always counts as unseen.
            const double ways = missing & _outlook.known.suit(suit) ? 0 : 1;
            if (record(type, top, 0, {ways, countValues(missing)}, _outlook.newCards)) {
                isHeld = true;
                // A hand held in this suit ends its loop and lets the later suits add only higher
                // ones.
                lowestTop = top + 1;
            }
        }
    }
    return isHeld;
}

// Goes from the ace down, so the first value held is the best. With a pair of nines it notes the
// possible pairs of aces to tens, then the nines, and stops.
bool HandChances::searchSameKindPerc(CardHandType type, int amount) {
    for (int value = ACE; value >= DEUCE; --value)
        if (record(type, value, 0, ofValue(value, amount), _outlook.newCards))
            return true;
    return false;
}

bool HandChances::searchTwoValuesPerc(CardHandType type, int firstAmount, int secondAmount, int newCards) {
    std::array<Requirement, ACE + 1> seconds;
    for (int value = DEUCE; value <= ACE; ++value)
        seconds[value] = ofValue(value, secondAmount);

    for (int first = ACE; first >= DEUCE; --first) {
        const auto ofFirst = ofValue(first, firstAmount);
        if (ofFirst.needed > newCards)
            continue;
        // Only the pair of a full house may be the higher value.
        for (int second = type == FULL_HOUSE ? ACE : first - 1; second >= DEUCE; --second)
            if (second != first && record(type, first, second, ofFirst + seconds[second], newCards))
                return true;
    }
    return false;
}

bool HandChances::searchFlushPerc() {
    bool isHeld = false;
    int lowestTop = LOWEST_FLUSH_TOP;
    for (const auto suit : CARD_TYPES) {
        if (countValues(_outlook.held.suit(suit)) + _outlook.newCards < HAND_SIZE)
            continue;
        for (int top = ACE; top >= lowestTop; --top) {
            if (record(FLUSH, top, 0, ofFlush(suit, top), _outlook.newCards)) {
                isHeld = true;
                lowestTop = top + 1;
            }
            // A flush in this suit would include the held card, so it cannot have a lower top.
            if (_outlook.held.contains(top, suit))
                break;
        }
    }
    return isHeld;
}

bool HandChances::searchStraightPerc() {
    const auto held = withLowAce(_outlook.held.valuesByCount()[0]);
    Gaps gaps{};
    for (int top = ACE; top >= LOWEST_STRAIGHT_TOP; --top) {
        const auto missing = straightMask(top) & ~held;
        if (!isNewGap(gaps, top, missing))
            continue;
        // No known card is ever counted at the low ace, so it always has four outs.
        Requirement requirement;
        for (auto rest = missing; rest; rest &= rest - 1)
            requirement = requirement + ofValue(std::countr_zero(rest), 1);
        if (record(STRAIGHT, top, 0, requirement, _outlook.newCards))
            return true;
    }
    return false;
}

HandChances::Requirement HandChances::pool(int needed, int outs) {
    return needed > 0 ? Requirement{BINOMIALS[outs][needed], needed} : Requirement{};
}

/// Cards that fill a straight count once, for the highest straight that they fill.
bool HandChances::isNewGap(Gaps& gaps, int top, ValueMask missing) {
    // Holding 5, 6, 8, 9 and 10, a 7 fills both the ten-high and the nine-high straight, so the
    // nine-high one is skipped. Tops more than four apart share no value and need no comparison.
    // An empty gap is never taken for a duplicate.
    for (int higher = top + 1; missing && higher <= std::min(top + 4, ACE); ++higher)
        if (gaps[higher] == missing)
            return false;
    gaps[top] = missing;
    return true;
}

int HandChances::getOuts(int value) const {
    return static_cast<int>(CARD_TYPES.size()) - _outlook.known.count(value);
}

// With two kings known, both of them held, three of a kind needs 1 card from 2 outs, which makes 2
// ways.
HandChances::Requirement HandChances::ofValue(int value, int amount) const {
    return pool(amount - _outlook.held.count(value), getOuts(value));
}

HandChances::Requirement HandChances::ofFlush(CardType suit, int top) const {
    // For a top of 6 this is 64 - 4 = 60, the bits of the values 2 to 5.
    const ValueMask belowTop = valueBit(top) - valueBit(DEUCE);
    const auto held = _outlook.held.suit(suit);
    const auto unseen = ~_outlook.known.suit(suit);
    const auto topCard = pool(held & valueBit(top) ? 0 : 1, countValues(unseen & valueBit(top)));
    // Four more cards must come from below the top. With the ace, nine and four of a suit held and
    // no other card of it known, 2 of the 10 unseen ones are needed: 45 ways.
    return topCard + pool(HAND_SIZE - 1 - countValues(held & belowTop), countValues(unseen & belowTop));
}

double HandChances::calculateOutsToPercentage(Requirement requirement, int newCards) const {
    const auto [ways, needed] = requirement;
    // Each way fixes `needed` cards and leaves the rest of the draw free. One card from 2 outs,
    // with 2 new cards from 47, gives 2 * 46 * 100 / 1081, about 8.5.
    return ways * BINOMIALS[_deckAmount - needed][newCards - needed] * 100 / BINOMIALS[_deckAmount][newCards];
}

/// Notes the candidate if it can still come, and answers whether it is held already.
bool HandChances::record(CardHandType type, int first, int second, Requirement requirement, int newCards) {
    // Has to come before the calculation, where `newCards - needed` is a table index and must not
    // fall below zero.
    if (requirement.needed > newCards || requirement.ways == 0)
        return false;
    _candidates[_size++] = {type, first, second, calculateOutsToPercentage(requirement, newCards)};
    return requirement.needed == 0;
}

} // namespace boxcar::poker
