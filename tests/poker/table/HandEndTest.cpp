#include "poker/table/HandEnd.hpp"
#include "poker/support/EngineTest.hpp"

namespace boxcar::test {
namespace {

using StackClasses = TableFixture;

/// Short is at most 1.9 big blinds, 15 chips at a big blind of 8; big is at least twice the others' average.
TEST_F(StackClasses, TakeTheirBoundsInclusively) {
    const struct {
        std::vector<Chips> stacks;
        std::vector<int> low, high;
    } cases[] = {
        {{15, 16, 200}, {0}, {2}},
        {{200, 100}, {}, {0}},
        {{199, 100}, {}, {}},
    };
    for (const auto& [stacks, low, high] : cases) {
        start(makeGame(std::vector<Chips>(stacks.size(), 1000)));
        for (std::size_t seat = 0; seat < stacks.size(); ++seat)
            save().players[seat]->chipAmount = stacks[seat];
        const auto classes = getShortAndBigStack(save());
        EXPECT_EQ(classes.low, low) << testing::PrintToString(stacks);
        EXPECT_EQ(classes.high, high) << testing::PrintToString(stacks);
    }
}

using UsersWin = TableFixture;

/// Whether the user won the main pot is judged on the chips that the user is paid beyond an uncalled bet: a win
/// that is all houses is not one.
TEST_F(UsersWin, CountsAsTheMainPotOnlyWithChipsToShowForIt) {
    const struct {
        Chips bigBlindsHouse;
        Chips usersChips;
        bool isMainWinner;
        std::vector<int> wonFrom;
    } cases[] = {{220, 0, false, {}}, {219, 1, true, {1, 2}}};
    for (const auto& [bigBlindsHouse, usersChips, isMainWinner, wonFrom] : cases) {
        auto game = makeGame({20, 400, 400}, 0, 0);
        const auto usersHouse = std::make_shared<PokerPlayerHouseDataVO>(PokerPlayerHouseDataVO{80});
        const auto bigBlinds = std::make_shared<PokerPlayerHouseDataVO>(PokerPlayerHouseDataVO{bigBlindsHouse});
        game.participatingPeople[0]->house = {usersHouse};
        game.participatingPeople[2]->house = {bigBlinds};
        start(game, "Ac Ad Kc Kd Qc Qd", "2c 7d 9h Js 3s");
        engine->processPlayerAction(0, RAISE, 20, {{usersHouse}, 80});
        act(1, CALL, 96);
        engine->processPlayerAction(2, RAISE, 0, {{bigBlinds}, bigBlindsHouse});
        act(1, CALL, bigBlindsHouse + 8 - 100);
        closeStreets();

        const auto& result = view->result;
        ASSERT_THAT(result.payees, Contains(FieldsAre(0, 100, usersChips, 2, 80 + bigBlindsHouse, _, _, _)));
        EXPECT_EQ(result.userIsMainWinner, isMainWinner) << bigBlindsHouse;
        EXPECT_EQ(result.seatIndexesThatTheUserWonFrom, wonFrom);
    }
}

using Busting = TableFixture;

TEST_F(Busting, TakesTheLastChipNotTheNextToLast) {
    start(makeGame({1, 200, 200}));
    act(0, FOLD);
    closeStreets();
    EXPECT_THAT(view->result.leavers, IsEmpty());
    EXPECT_EQ(stacksOf(*engine)[0], 1);
}

} // namespace
} // namespace boxcar::test
