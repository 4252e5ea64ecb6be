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

/// Whoever bet last on the river shows first, and the others follow in turn from there; a seat that went all-in
/// shows in its turn if it put in the river's whole bet, and otherwise after everyone who did.
TEST_F(ShowOrder, FollowsTheLastBetThenTheShortAllIns) {
    struct Act {
        int seat;
        DecisionType action;
        Chips chips = 0;
    };
    const struct {
        const char* name;
        std::vector<Chips> stacks;
        std::vector<Act> beforeTheFlop;
        std::vector<Act> onTheRiver;
        std::vector<ShowCardEntry> shown;
    } cases[] = {
        {"the last bettor first, short all-ins last",
         {20, 200, 30, 200},
         {{0, ALL_IN, 20}, {2, ALL_IN, 22}, {3, CALL, 30}, {1, CALL, 26}},
         {{3, BET, 50}, {1, CALL, 50}},
         {{3}, {1}, {2}, {0}}},
        {"an all-in that reaches the bet in its turn",
         {200, 200, 100},
         {{0, CALL, 8}, {1, CALL, 4}, {2, CHECK}},
         {{1, BET, 100}, {2, ALL_IN, 92}, {0, CALL, 100}},
         {{1}, {2}, {0}}},
    };
    for (const auto& [name, stacks, beforeTheFlop, onTheRiver, shown] : cases) {
        SCOPED_TRACE(name);
        start(makeGame(stacks));
        for (const auto& each : beforeTheFlop)
            act(each.seat, each.action, each.chips);
        for (int street = 0; street < 3; ++street)
            engine->nextState();
        for (const auto& each : onTheRiver)
            act(each.seat, each.action, each.chips);
        closeStreets();
        EXPECT_EQ(view->result.showCards, shown);
    }
}

} // namespace
} // namespace boxcar::test
