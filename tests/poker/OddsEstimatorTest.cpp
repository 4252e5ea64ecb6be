/*
 * Checks the estimates an opponent plays by, against fixed numbers and against sums that can be
 * redone by hand. The first tests go through estimateChances, which rates the own hand and the
 * hands others may hold; the last one asks HandChances for the single candidates and compares
 * their chances with counted outs.
 */
#include "poker/cards/OddsEstimator.hpp"
#include "poker/cards/HandChances.hpp"
#include "poker/support/TestTable.hpp"

#include <gmock/gmock.h>

namespace boxcar::test {
namespace {

using namespace poker;
using enum CardHandType;

std::vector<ChanceEstimate> estimate(const char* hole, const char* board, Street street, int seats) {
    return estimateChances(CardSet(cards(hole)), CardSet(cards(board)), street, seats);
}

// Matches the three fields of an estimate in their declared order, to within half a unit of the
// fourth decimal.
auto isEstimate(double own, double other, double otherHigh) {
    using testing::DoubleNear;
    return testing::FieldsAre(DoubleNear(own, 5e-5), DoubleNear(other, 5e-5), DoubleNear(otherHigh, 5e-5));
}

TEST(OddsEstimator, EstimatesAcesBeforeTheFlop) {
    // The 0.0158 can be checked: of the 1,225 hidden hands only the other pair of aces reaches
    // this one, and 19.3714 / 1225 = 0.0158.
    EXPECT_THAT(estimate("Ah Ac", "", Street::PREFLOP, 2),
                testing::ElementsAre(isEstimate(19.3714, 5.2412, 0.0158), isEstimate(56.4362, 40.0862, 21.1317)));
}

TEST(OddsEstimator, ValuesAHandByTheSizeOfTheTable) {
    const auto ownAt = [](int seats) {
        return estimate("Ah Kc", "Qh 7h 2c 9d 3s", Street::RIVER, seats).at(0).ownRanking;
    };
    EXPECT_NEAR(ownAt(2), 11.1397, 5e-5);
    EXPECT_NEAR(ownAt(5), 8.6164, 5e-5);
    // The number of seats is held between 2 and 8; the last check shows that the upper bound is
    // not lower than 8.
    EXPECT_EQ(ownAt(1), ownAt(2));
    EXPECT_EQ(ownAt(9), ownAt(8));
    EXPECT_NE(ownAt(7), ownAt(8));
}

TEST(OddsEstimator, CountsOnlyTheOpponentsHandsThatReachTheOwn) {
    // Nobody can reach a royal flush, so otherHigh is 0 while the general value of the others'
    // hands is not.
    const auto nuts = estimate("Ah Kh", "Qh Jh Th 2c 2d", Street::RIVER, 5).at(0);
    EXPECT_GT(nuts.otherRanking, 0);
    EXPECT_EQ(nuts.otherHigh, 0);

    // Only the pair of aces is left above kings: 6 of the 1,225 hidden hands, and one for the other two kings.
    const double aces = 9 + 11 * (600 * 110 / 700.0) / 100;
    const double kings = 9 + 11 * (550 * 110 / 700.0) / 100;
    EXPECT_NEAR(estimate("Kh Kc", "", Street::PREFLOP, 2).at(0).otherHigh, (6 * aces + kings) / 1225, 1e-9);

    // With no own cards there is nothing to fall short of, so both numbers cover the same hands.
    for (const auto& entry : estimate("", "", Street::PREFLOP, 5))
        EXPECT_EQ(entry.otherHigh, entry.otherRanking);
}

// With five cards known, 47 are left for one draw and 47 * 46 / 2 = 1081 pairs for two. A new card
// counts for the best hand it makes: a seven completes the ten-high straight and therefore adds
// nothing to the nine-high one. A pair of aces beside two kings has 6 ways, giving 6 * 100 / 1081.
TEST(HandChances, CountsTheOutsOfEachCandidate) {
    const struct {
        const char* held;
        int newCards;
        CardHandType type;
        int first, second;
        double chance;
    } cases[] = {
        {"Tc 9d 8h 6s 5c", 1, STRAIGHT, 10, 0, 4 * 100.0 / 47},
        {"Tc 9d 8h 6s 5c", 1, STRAIGHT, 9, 0, 0}, // the same seven
        {"Tc 9c 8c 6c 5c", 1, STRAIGHT_FLUSH, 10, 0, 100.0 / 47},
        {"Tc 9c 8c 6c 5c", 1, STRAIGHT_FLUSH, 9, 0, 0},
        {"Tc 9c 8c 6c 5c", 1, FLUSH, 13, 0, 100.0 / 47},
        {"Tc 9c 8c 6c 5c", 1, FLUSH, 10, 0, 100},
        {"Tc 9c 8c 6c 5c", 1, STRAIGHT, 10, 0, 0},       // below the hand that is held
        {"Ac Kc Qc Jc 9c", 1, STRAIGHT_FLUSH, 13, 0, 0}, // the ten makes the royal flush
        {"Kc 9c 4c 2c 7d", 2, FLUSH, 13, 0, 8 * 46 * 100.0 / 1081},
        {"Kc Kd 9c 9d 2h", 1, FULL_HOUSE, 9, 13, 2 * 100.0 / 47},
        {"Kc Kd 9c 5d 2h", 2, TWO_PAIR, 14, 13, 6 * 100.0 / 1081},
        {"Kc 7d", 2, PAIR, 13, 0, 3 * 49 * 100.0 / 1225},
        {"Kc 7d", 5, HIGH_CARD, 13, 7, 100},
        {"Kc 7d", 5, HIGH_CARD, 14, 13, 0},
    };
    for (const auto& [text, newCards, type, first, second, chance] : cases) {
        const CardSet held(cards(text));
        const HandChances chances({held, held, newCards, 0});
        // A candidate that is not listed at all counts as a chance of 0, which is what several
        // cases expect.
        double found = 0;
        for (const auto& candidate : chances.candidates())
            if (candidate.type == type && candidate.first == first && candidate.second == second)
                found += candidate.chance;
        EXPECT_NEAR(found, chance, 1e-9) << text << ", kind " << static_cast<int>(type) << " of " << first;
    }
}

} // namespace
} // namespace boxcar::test
