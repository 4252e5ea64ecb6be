/*
 * Looks up a hand's name and example cards in one constant table, using the enum's number as the
 * index, so the table and `CardHandType` have to change together.
 */
#include "game/view/ui/screen/roompoker/popup/HandRanking.hpp"

#include "lang/LanguageManager.hpp"
#include "platform/text/Unicode.hpp"

#include <algorithm>

namespace boxcar::HandRanking {

namespace {

constexpr int J = CardDataVO::JACK, Q = CardDataVO::QUEEN, K = CardDataVO::KING, A = CardDataVO::ACE;

constexpr CardDataVO clubs(int value) {
    return CardDataVO::of(value, CardType::CLUBS);
}

constexpr CardDataVO diamonds(int value) {
    return CardDataVO::of(value, CardType::DIAMONDS);
}

constexpr CardDataVO hearts(int value) {
    return CardDataVO::of(value, CardType::HEARTS);
}

constexpr CardDataVO spades(int value) {
    return CardDataVO::of(value, CardType::SPADES);
}

// Slots that an entry leaves out are value-initialised to `CardDataVO{}`, which marks the end of
// the example, so the cards have to stand first and without gaps.
struct Entry {
    std::string_view nameKey;
    std::array<CardDataVO, HAND_SIZE> example;
};

/// In the order of `CardHandType`.
constexpr std::array<Entry, HAND_COUNT> HANDS{{
    {"Highcard", {spades(A)}},
    {"Pair", {spades(Q), hearts(Q)}},
    {"Twopair", {clubs(3), spades(3), diamonds(A), hearts(A)}},
    {"ThreeofaKind", {clubs(7), diamonds(7), hearts(7)}},
    {"Straight", {hearts(10), spades(J), hearts(Q), clubs(K), diamonds(A)}},
    {"Flush", {spades(2), spades(10), spades(J), spades(6), spades(7)}},
    {"FullHouse", {clubs(3), diamonds(3), hearts(3), diamonds(7), clubs(7)}},
    {"FourofaKind", {clubs(3), diamonds(3), hearts(3), spades(3)}},
    {"StraightFlush", {clubs(8), clubs(9), clubs(10), clubs(J), clubs(Q)}},
    {"RoyalFlush", {hearts(10), hearts(J), hearts(Q), hearts(K), hearts(A)}},
}};

// A value outside 0 to 9 makes `at` throw `std::out_of_range`.
const Entry& entryOf(CardHandType hand) {
    return HANDS.at(static_cast<std::size_t>(hand));
}

} // namespace

std::string nameOf(CardHandType hand) {
    return toUpperCase(translate(entryOf(hand).nameKey));
}

std::vector<CardDataVO> exampleOf(CardHandType hand) {
    const auto& example = entryOf(hand).example;
    // For the pair the search stops at index 2, the first empty slot, and two cards are copied.
    // The straight fills its five slots, so the search returns `end()` and the whole array is
    // copied.
    return {example.begin(), std::ranges::find(example, CardDataVO{})};
}

} // namespace boxcar::HandRanking
