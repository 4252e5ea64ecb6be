/*
 * Checks how seats are refilled between hands: side tables are formed, thinned, evened out and
 * closed, and waiting opponents sit down. Some tests play a hand with fixed cards until seats fall
 * empty; others edit the save and pass a made-up result to SideTables through balance.
 * Participants are split in order, so with 8 seats ids 8 to 15 form side table 0, whose
 * tableNumber is 2.
 */
#include "poker/support/EngineTest.hpp"
#include "poker/table/SideTables.hpp"
#include "poker/table/TableBalancing.hpp"

namespace boxcar::test {
namespace {

class Tournament : public TableFixture {
protected:
    static PokerGameDataVO makeField(int people, PokerGameTypes type = PokerGameTypes::TOURNAMENT, int seats = 8) {
        auto game = makeGame(std::vector<Chips>(people, 1000), 0, 0);
        game.type = type;
        game.playerSeatAmount = seats;
        return game;
    }

    // The stack has to change with the list, as it is the sum of the players' chips, here 1000
    // each.
    void shrinkSideTable(int index, int players) {
        save().otherTable[index].players.resize(players);
        save().otherTable[index].stack = 1000 * players;
    }

    HandResult balance(HandResult result = {}) {
        SideTables(save(), host->dice).finishHand(result);
        return result;
    }
};

TEST_F(Tournament, FormsWholeSideTablesAndSharesTheirChipsEvenly) {
    auto game = makeField(30);
    // Side table 0 now holds 7 * 1000 + 1083 = 8083 chips, which is 8 * 1010 + 3; the last player
    // gets the odd 3. Of the 30 people, 6 fill no table and are left out.
    game.participatingPeople[8]->chipAmount = 1083;
    setUp(game);

    const auto& tables = engine->getOtherTables();
    ASSERT_THAT(tables, SizeIs(2));
    EXPECT_EQ(engine->totalPlayersAtStart(), 24);
    EXPECT_EQ(engine->currentAmountOfPlayers(), 24);
    EXPECT_EQ(tables[0].players.front()->chipAmount, 1010);
    EXPECT_EQ(tables[0].players.back()->chipAmount, 1013);
    EXPECT_EQ(tables[1].players.front()->id, 16);
    EXPECT_EQ(tables[1].players.front()->tableNumber, 3);

    setUp(makeField(30, PokerGameTypes::CASH_GAME));
    EXPECT_THAT(engine->getOtherTables(), IsEmpty());
}

TEST_F(Tournament, ASideTableLosesItsFirstPlayerWhenItsCountdownEnds) {
    start(makeField(16));
    auto& table = save().otherTable[0];
    table.nextTableAction = 2;
    act(3, FOLD);
    ASSERT_THAT(table.players, SizeIs(8));

    // Queued after the first fold, so that no earlier draw can use them up. The 750 and 2250 below
    // add up to the 3000 that the table's first three players brought.
    host->dice.draws = {0, 0, 0, 0.5, 0.5};
    act(4, FOLD);
    ASSERT_THAT(table.players, SizeIs(7));
    EXPECT_EQ(table.players[0]->id, 9);
    EXPECT_EQ(table.players[0]->chipAmount, 750);
    EXPECT_EQ(table.players[1]->chipAmount, 2250);
    // 1.5 * sqrt(0.5 * 8000 / 12 * (7 + 10))
    EXPECT_EQ(table.nextTableAction, 113);
}

TEST(TableBalancing, ClosesTablesOrEvensThemOut) {
    // A move names the giving table, then the receiving one. 6, 5 and 4 players fit two tables of
    // 8, so the last closes and leaves 8 and 7. 8, 7, 7 and 4 are 26 and need all four, so two
    // moves even them out to 6, 7, 7 and 6.
    const struct {
        std::vector<int> sizes;
        std::vector<TableMove> moves;
    } cases[] = {
        {{5, 8, 8, 3}, {{3, 0}, {3, 0}, {3, 0}}},
        {{6, 5, 4}, {{2, 1}, {2, 1}, {2, 0}, {2, 0}}},
        {{7, 8, 5}, {{1, 2}}},
        {{8, 7, 7, 4}, {{0, 3}, {0, 3}}},
        {{8, 6, 6}, {{0, 1}}},
        {{8, 7, 8}, {}},
    };
    for (const auto& [sizes, moves] : cases)
        EXPECT_EQ(equalizeTables(sizes), moves) << PrintToString(sizes);
}

TEST_F(Tournament, TheUsersTableGivesAwayNeitherTheUserNorAPayee) {
    setUp(makeField(16));
    shrinkSideTable(0, 6);
    // Seat 0 is the user and seat 1 is paid, so seat 2 has to go; its odd stack shows up in 6000 +
    // 777.
    save().players[2]->chipAmount = 777;

    EXPECT_THAT(balance({.payees = {{.id = 1}}}).leavers, ElementsAre(FieldsAre(LeaveReason::SWITCH, 2, 2)));
    EXPECT_EQ(save().otherTable[0].stack, 6777);
    EXPECT_EQ(save().otherTable[0].players.back()->tableNumber, 2);
    EXPECT_EQ(engine->players()[2], nullptr);
}

TEST_F(Tournament, AClosedTableFillsTheLowestEmptySeats) {
    setUp(makeField(16));
    shrinkSideTable(0, 2);
    for (const int seat : {6, 4, 1})
        save().removePlayerAtSeat(seat);

    EXPECT_THAT(balance().newcomers,
                ElementsAre(Pointee(Field(&PlayerDataVO::seat, 1)), Pointee(Field(&PlayerDataVO::seat, 4))));
    EXPECT_THAT(engine->getOtherTables(), IsEmpty());
}

TEST_F(Tournament, ABustedUserIsPlacedAndNewcomersStartWithoutMoods) {
    auto game = makeField(24);
    game.participatingPeople[0]->chipAmount = 300;
    game.participatingPeople[1]->chipAmount = 500;
    start(game, "Kc Kd Qc Qd Ac Ad", "2c 7d 9h Js 3s");
    for (const int seat : {3, 4, 5, 6, 7})
        act(seat, FOLD);
    for (const int seat : {0, 1, 2})
        act(seat, ALL_IN, 1000);
    ASSERT_EQ(engine->currentAmountOfPlayers(), 24);
    closeStreets();

    // Aces beat both short stacks, and the user's 300 is the smaller of the two, hence the last
    // place of 24. Tables of 6, 8 and 8 then need one move, into the user's old seat.
    EXPECT_EQ(save().playerPlace, 24);
    ASSERT_THAT(view->result.newcomers, SizeIs(1));
    EXPECT_THAT(save().playerBehavior[view->result.newcomers[0]->seat], FieldsAre(0, 0, 0, 0));
    EXPECT_GT(save().playerBehavior[3].irritation, 0);
    ASSERT_EQ(view->result.newcomers[0]->seat, engine->userIsAtSeat());
    EXPECT_FALSE(save().isUser(engine->userIsAtSeat()));
}

TEST_F(Tournament, AWaitingOpponentSitsDownWhenOnePlayerIsLeft) {
    start(makeField(5, PokerGameTypes::BIG_ASSET_GAME, 3), "Ac Ad Kc Kd Qc Qd", "2c 7d 9h Js 3s");
    for (const int seat : {0, 1, 2})
        act(seat, ALL_IN, 1000);
    closeStreets();
    takeCalls();

    // The first report only seats the newcomer; it takes a second one to deal.
    nextHand();
    EXPECT_THAT(takeCalls(), ElementsAre("newcomer 3 2"));
    nextHand();
    EXPECT_THAT(view->round.filledSeats, ElementsAre(0, 2));
    EXPECT_THAT(save().otherPlayers, SizeIs(1));
}

TEST_F(Tournament, APlayerWithoutChipsMakesRoomForAWaitingOneButALastChipStays) {
    auto game = makeField(5, PokerGameTypes::BIG_ASSET_GAME, 3);
    game.participatingPeople[0]->chipAmount = 1;
    game.participatingPeople[1]->chipAmount = 0;
    game.participatingPeople[2]->chipAmount = 0;
    // Not start, which would clear the calls made during activation that are checked here.
    setUp(game);
    engine->activate();
    EXPECT_THAT(takeCalls(), ElementsAre("activate", "newcomer 3 2"));
    EXPECT_THAT(stacksOf(*engine), ElementsAre(1, 0, 1000));
}

} // namespace
} // namespace boxcar::test
