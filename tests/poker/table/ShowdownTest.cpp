#include "poker/table/Showdown.hpp"
#include "poker/support/EngineTest.hpp"

namespace boxcar::test {
namespace {

/// The winner's found cards carry the position of the ranking list at which its hand beat the next one.
TEST(Showdown, MarksWhereTheWinningHandPulledAhead) {
    const struct {
        const char* name;
        std::vector<const char*> holeCards;
        const char* board;
        std::vector<std::vector<int>> groups;
        std::map<int, int> diffNumbers;
    } cases[] = {
        {"by the kind of hand", {"Ac 2d", "Kc Kd"}, "Kh 7d 9h Js 3s", {{1}, {0}}, {{1, 0}}},
        {"by the pair", {"Ac Ad", "Kc Kd"}, "2c 7d 9h Js 3s", {{0}, {1}}, {{0, 1}}},
        {"by the last kicker", {"5c 2d", "6c 2h"}, "Ac Kd Qh 9s 3s", {{1}, {0}}, {{1, 5}}},
        {"by the next to last", {"7c 2d", "8c 2h"}, "Ac Kd Qh 4s 3s", {{1}, {0}}, {{1, 4}}},
        {"over two others, against the second",
         {"Ac Ad", "2c 4h", "Kc Kd"},
         "5c 7d 9h Js Ts",
         {{0}, {2}, {1}},
         {{0, 1}}},
        {"a split", {"Ac 2d", "Ad 2h", "Kc 2s"}, "5c 7d 9h Js Ts", {{0, 1}, {2}}, {{0, 8}, {1, 8}}},
        {"alone", {"2c 3d"}, "5c 7d 9h Js Ts", {{0}}, {{0, 0}}},
    };
    for (const auto& [name, holeCards, board, groups, diffNumbers] : cases) {
        RoundObj round;
        std::vector<int> seats;
        for (const auto* hole : holeCards) {
            seats.push_back(static_cast<int>(round.playerCard.size()));
            round.playerCard.push_back(cards(hole));
        }
        const auto winners = getWinnersArray(round, seats, cards(board));
        EXPECT_EQ(winners.groups, groups) << name;
        std::map<int, int> found;
        for (const auto& [seat, handCards] : winners.foundHandCards)
            found[seat] = handCards.diffNumber;
        EXPECT_EQ(found, diffNumbers) << name;
    }
}

using ShowOrder = TableFixture;

/// A seat that has put in as much in the hand as the last street's bet turns its cards in its turn, even if it went
/// all-in short of that bet.
TEST_F(ShowOrder, TakesAShortAllInThatReachesTheBetInItsTurn) {
    start(makeGame({200, 200, 100}));
    act(0, CALL, 8);
    act(1, CALL, 4);
    act(2, CHECK);
    for (int street = 0; street < 3; ++street)
        engine->nextState();
    act(1, BET, 100);
    act(2, ALL_IN, 92);
    act(0, CALL, 100);
    closeStreets();
    EXPECT_THAT(view->result.showCards, ElementsAre(ShowCardEntry{1}, ShowCardEntry{2}, ShowCardEntry{0}));
}

} // namespace
} // namespace boxcar::test
