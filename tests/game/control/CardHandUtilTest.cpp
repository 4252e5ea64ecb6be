/*
 * Checks the hand detector against a table of known hands and against the engine's evaluator. The
 * evaluator comparison covers each five-card hand once, then random deals of six and seven cards.
 * The numeric value of a hand type serves as an index into the tables here, so their order must
 * follow the enum.
 */
#include "game/pokergame/handdetector/CardHandUtil.hpp"
#include "base/Random.hpp"
#include "poker/cards/HandEvaluator.hpp"
#include "support/Cards.hpp"

#include <gmock/gmock.h>

namespace boxcar::test {
namespace {

using enum CardHandType;

/// How many cards the hand-ranking sheet shows for each type.
constexpr std::array<std::size_t, 10> CARDS_SHOWN = {1, 2, 4, 3, 5, 5, 5, 4, 5, 5};

/// The type is the evaluator's, and the reported cards are among the given ones and make that hand by themselves.
bool agreesWithEvaluator(std::span<const CardDataVO> all, const CardHandInfoDataVO& info) {
    // Joining the two sets leaves the size unchanged only if each reported card was among the
    // given ones. The count check rejects extra cards: a pair must come with two cards, not five.
    const poker::CardSet given(all), reported(info.foundedCards);
    return info.handType == poker::rankHand(given).type() && info.handType == poker::rankHand(reported).type() &&
           info.foundedCards.size() == CARDS_SHOWN[static_cast<int>(info.handType)] &&
           (given | reported).size() == given.size();
}

TEST(CardHandUtilTest, NamesTheBestHandAndItsCards) {
    struct Case {
        const char* all;
        CardHandType type;
        std::vector<int> values;
    };
    // The order of the values matters too. Groups come before what completes them, two triples use
    // the higher one as the three, and the ace of a low straight stands last, still as 14.
    const Case cases[] = {
        {"7d", HIGH_CARD, {7}},
        {"7d Kc", HIGH_CARD, {13}},
        {"7d 7c", PAIR, {7, 7}},
        {"3d 3c 9h 9s Qd Qc As", TWO_PAIR, {12, 12, 9, 9}},
        {"9c 8d 7h 6s 5c 4d 3h", STRAIGHT, {9, 8, 7, 6, 5}},
        {"Tc 9d 8h 8s 7c 6d", STRAIGHT, {10, 9, 8, 7, 6}},
        {"Ac 5d 4h 3s 2c", STRAIGHT, {5, 4, 3, 2, 14}},
        {"Ah Jh 9h 7h 4h 2h Kc", FLUSH, {14, 11, 9, 7, 4}},
        {"7c 7d 7h Ks Kc 2d", FULL_HOUSE, {7, 7, 7, 13, 13}},
        {"7c 7d 7h Ks Kc Kd 2d", FULL_HOUSE, {13, 13, 13, 7, 7}},
        {"Qc Qd Qh Qs Kc Kd Kh", FOUR_OF_A_KIND, {12, 12, 12, 12}},
        {"Ah 5h 4h 3h 2h", STRAIGHT_FLUSH, {5, 4, 3, 2, 14}},
        {"Kh Qh Jh Th 9h As", STRAIGHT_FLUSH, {13, 12, 11, 10, 9}},
        {"Ah Kh Qh Jh Th 9h", ROYAL_FLUSH, {14, 13, 12, 11, 10}},
    };
    for (const auto& [all, type, values] : cases) {
        const auto info = CardHandUtil::getHandInfo(cards(all)).value();
        std::vector<int> found;
        for (const auto& card : info.foundedCards)
            found.push_back(card.value);
        EXPECT_EQ(info.handType, type) << all;
        EXPECT_EQ(found, values) << all;
    }
    EXPECT_FALSE(CardHandUtil::getHandInfo(PokerPlayerCards(), {}));
}

TEST(CardHandUtilTest, AgreesWithTheEvaluatorOnEveryFiveCards) {
    std::array<int, 10> tally{};
    std::array<CardDataVO, 5> hand;
    int disagreements = 0;
    // The lambda gets itself as `next`, since it cannot name itself. Ids only rise from place to
    // place, so each of the 2,598,960 combinations comes up once and not in other orders.
    const auto choose = [&](const auto& next, std::size_t place, int firstId) -> void {
        if (place == hand.size()) {
            const auto info = *CardHandUtil::getHandInfo(hand);
            ++tally[static_cast<int>(info.handType)];
            // Differences are counted and checked once at the end, rather than by an expectation
            // for each hand.
            disagreements += info.handType != poker::rankHand(poker::CardSet(hand)).type();
            return;
        }
        for (int id = firstId; id <= CardDataVO::DECK_SIZE; ++id) {
            hand[place] = CardDataVO::fromId(id);
            next(next, place + 1, id + 1);
        }
    };
    choose(choose, 0, 1);
    EXPECT_EQ(disagreements, 0);
    EXPECT_THAT(tally, testing::ElementsAre(1302540, 1098240, 123552, 54912, 10200, 5108, 3744, 624, 36, 4));
}

TEST(CardHandUtilTest, AgreesWithTheEvaluatorOnTurnsAndRivers) {
    std::vector<CardDataVO> deck;
    for (int id = 1; id <= CardDataVO::DECK_SIZE; ++id)
        deck.push_back(CardDataVO::fromId(id));
    SeededRandom random(7);
    for (int deal = 0; deal < 200'000; ++deal) {
        // Even deals have six cards and odd ones seven: two in the hand and four or five on the
        // table.
        const int size = 6 + deal % 2;
        // Shuffles just the places that are dealt, each from the cards not yet drawn. The deck
        // needs no reset between deals, and the fixed seed makes a failing deal number repeatable.
        for (int place = 0; place < size; ++place)
            std::swap(deck[place], deck[place + random.below(CardDataVO::DECK_SIZE - place)]);
        const auto all = std::span(deck).first(size);
        const auto info = CardHandUtil::getHandInfo(PokerPlayerCards{all[0], all[1]}, all.subspan(2));
        ASSERT_TRUE(agreesWithEvaluator(all, info.value())) << "deal " << deal;
    }
}

} // namespace
} // namespace boxcar::test
