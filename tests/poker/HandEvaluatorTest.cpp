/*
 * Tests the ranking of poker hands in three ways: chosen hands with their expected cards, a count
 * over all seven-card sets, and random deals compared with a plain search through their five-card
 * subsets. findBestHand gives the ranking with its cards, rankHand the ranking alone, and the last
 * test holds the two against each other.
 */
#include "poker/cards/HandEvaluator.hpp"
#include "poker/support/TestTable.hpp"

#include <gmock/gmock.h>

namespace boxcar::test {
namespace {

using namespace poker;

// A ranking starts with the kind, from 0 for a high card to 9 for a royal flush, followed by the
// values that decide between equal kinds. A full house therefore leads with its three and then its
// pair, {6, 13, 12, ...}. In a five-high straight the ace comes last, so the five decides.
// handCardAmount leaves out the kickers: 3 for three of a kind. Fewer than two cards give an empty
// result.
TEST(HandEvaluator, FindsTheBestHandWithItsCardsInOrder) {
    const struct {
        const char* held;
        std::vector<int> ranking;
        const char* found;
        int handCardAmount;
    } cases[] = {
        {"2c Th Jh Qh Kh Ah 9h", {9, 14, 13, 12, 11, 10}, "Ah Kh Qh Jh Th", 5},
        {"9s 8s 7s 6s 5s 4s Th", {8, 9, 8, 7, 6, 5}, "9s 8s 7s 6s 5s", 5},
        {"As 2s 3s 4s 5s Ac 6c", {8, 5, 4, 3, 2, 14}, "5s 4s 3s 2s As", 5},
        {"Ks Kh Kd Kc 2s 2h 2d", {7, 13, 13, 13, 13, 2}, "Kc Kd Kh Ks 2d", 4},
        {"Qs Qh Qd Ks Kh Kd 5c", {6, 13, 12, 13, 13, 12}, "Kd Kh Ks Qd Qh", 5},
        {"3s 3h 3d As Ah Kd Kc", {6, 3, 14, 3, 3, 14}, "3d 3h 3s Ah As", 5},
        {"9s 9c 9d Ks 7s 4s 2s", {5, 13, 9, 7, 4, 2}, "Ks 9s 7s 4s 2s", 5},
        {"Ah 2c 3d 4s 5h 5d 9c", {4, 5, 4, 3, 2, 14}, "5d 4s 3d 2c Ah", 5},
        {"7c 7d 7h Ks 2d 9h 4c", {3, 7, 7, 7, 13, 9}, "7c 7d 7h Ks 9h", 3},
        {"Ac Ad Kc Kd Qs Qh 5c", {2, 14, 13, 14, 13, 12}, "Ac Ad Kc Kd Qh", 4},
        {"Kc Kd Qs Qh 2c 2d 3h", {2, 13, 12, 13, 12, 3}, "Kc Kd Qh Qs 3h", 4},
        {"4c 4d As Qh 9c 8d 2h", {1, 4, 4, 14, 12, 9}, "4c 4d As Qh 9c", 2},
        {"Qc Kd As 2h 3c 7d 9h", {0, 14, 13, 12, 9, 7}, "As Kd Qc 9h 7d", 1},
        {"7c Kd", {0, 13, 7}, "Kd 7c", 1},
        {"2s 2c", {1, 2, 2}, "2c 2s", 2},
        {"As", {}, "", 0},
        {"", {}, "", 0},
    };
    for (const auto& [held, ranking, found, handCardAmount] : cases) {
        SCOPED_TRACE(held);
        const auto best = findBestHand(CardSet(cards(held)));
        EXPECT_EQ(best.foundHand.toList(), ranking);
        EXPECT_TRUE(std::ranges::equal(best.foundHandCards.all(), cards(found)));
        EXPECT_EQ(best.foundHandCards.handCardAmount, handCardAmount);
    }
}

struct Census {
    std::array<long, 10> byType{};
    // Indexed by packed(), which must stay below 2^24, room for six numbers of four bits.
    std::vector<char> isSeen = std::vector<char>(1 << 24);

    // Adds cards by rising id only, so each set is met once and not once per order. The set is
    // passed by value, which leaves nothing to undo when a branch returns.
    void countAll(int size, CardSet held = {}, int firstId = 1) {
        if (size == 0) {
            const auto hand = rankHand(held);
            ++byType[hand[0]];
            isSeen[hand.packed()] = true;
            return;
        }
        for (int id = firstId; id <= CardDataVO::DECK_SIZE; ++id) {
            auto more = held;
            more.add(CardDataVO::fromId(id));
            countAll(size - 1, more, id + 1);
        }
    }
};

TEST(HandEvaluator, GivesTheKnownCountsForAllSevenCardSets) {
#ifndef NDEBUG
    GTEST_SKIP() << "takes minutes without optimisation";
#endif
    Census census;
    census.countAll(7);
    // The ten counts add up to 133,784,560, the number of ways to choose 7 cards from 52.
    EXPECT_THAT(census.byType, testing::ElementsAre(23'294'460, 58'627'800, 31'433'400, 6'461'620, 6'180'020, 4'047'644,
                                                    3'473'184, 224'848, 37'260, 4'324));
    EXPECT_EQ(std::ranges::count(census.isSeen, true), 4'824);
}

TEST(HandEvaluator, RanksSevenCardsAsTheBestFiveOfThem) {
    SeededRandom random(7);
    for (int deal = 0; deal < 2000; ++deal) {
        // A short deck, for more of the big hands.
        CardSet all;
        std::vector<CardDataVO> held;
        while (held.size() < 7) {
            // Gives eight values, ace and 2 to 8: a draw of 0 makes 2 + 12 = 14, and a draw of 7
            // makes 2 + 19 % 13 = 8. With aces next to the low cards, five-high straights can
            // occur.
            const int value = 2 + (12 + random.below(8)) % 13;
            const auto card = CardDataVO::of(value, CARD_TYPES[random.below(4)]);
            if (!all.contains(card.value, card.type))
                all.add(held.emplace_back(card));
        }
        FoundHand bestOfFive;
        // Must start sorted, false before true, for next_permutation to pass through all 21 ways
        // to leave out two cards before it reports the end.
        std::array<bool, 7> isTaken = {false, false, true, true, true, true, true};
        do {
            CardSet five;
            for (std::size_t index = 0; index < held.size(); ++index)
                if (isTaken[index])
                    five.add(held[index]);
            bestOfFive = std::max(bestOfFive, rankHand(five));
        } while (std::ranges::next_permutation(isTaken).found);

        const auto best = findBestHand(all);
        ASSERT_EQ(best.foundHand, bestOfFive);
        // The five cards returned must themselves be worth the ranking that was claimed for them.
        ASSERT_EQ(rankHand(CardSet(best.foundHandCards.all())), bestOfFive);
    }
}

} // namespace
} // namespace boxcar::test
