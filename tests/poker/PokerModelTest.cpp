/*
 * Drives the poker engine through a fixture that records what the engine tells its view, then
 * compares those lines, the round and the players' stacks with expected values. The suite names
 * are aliases of one fixture, so they share all its helpers and differ only in how results are
 * grouped. The usual path is setUp or start, act for a seat's move, nextPlayer to let the engine
 * go on, closeStreets to end the hand and nextHand for another deal. takeCalls hands over the
 * lines gathered so far and forgets them, so a bare call to it discards what came before the step
 * under test. Speed, day and dice draws come from host and must be set before the step that reads
 * them.
 */
#include "poker/support/EngineTest.hpp"
#include "poker/support/SelfPlay.hpp"
#include "poker/table/Betting.hpp"
#include "utils/global/Global.hpp"

namespace boxcar::test {
namespace {

// Holds no pair and leaves no straight or flush for the hands dealt with it, so the higher pocket
// pair wins.
constexpr auto DRY_BOARD = "2c 7d 9h Js 3s";

using GameSetup = TableFixture;

TEST_F(GameSetup, SeatsPeopleAtTheirOwnSeatsAndSkipsTheMissingAndNameless) {
    auto game = makeGame({100, 200, 300, 400, 500}, 0, 0);
    auto& people = game.participatingPeople;
    // The person listed first moves to seat 3, whose own entry is then removed. Seat 0 therefore
    // ends up empty, and the 100 chips appear at index 3 of the stacks.
    people[0]->seat = 3;
    people[3] = nullptr;
    people[4]->name.clear();
    setUp(game);

    EXPECT_THAT(stacksOf(*engine), ElementsAre(0, 200, 300, 100, 0));
    EXPECT_EQ(engine->userIsAtSeat(), 3);
    // Setting up only seats the players. Cards exist once activate has reported the deal.
    EXPECT_THAT(engine->getPlayerCards(3), IsEmpty());
    engine->activate();
    EXPECT_THAT(takeCalls(), ElementsAre("activate", "deal"));
    EXPECT_THAT(view->round.filledSeats, ElementsAre(1, 2, 3));
}

TEST_F(GameSetup, CountsThePlayersItSeatedOrEightWhenThereAreNone) {
    const struct {
        std::vector<Chips> stacks;
        int counted;
    } cases[] = {{{}, 8}, {{200}, 1}, {{200, 200, 200}, 3}};
    for (const auto& [stacks, counted] : cases) {
        setUp(makeGame(stacks));
        EXPECT_EQ(engine->totalPlayersAtStart(), counted) << stacks.size();
    }
}

// Seat 1 is the user and the small blind. With 4 chips in against a bet of 30 it owes 26, and the
// smallest raise is 30 - 8 = 22, so the resumed question proves that bets and raise step were both
// restored.
TEST_F(GameSetup, AStoredGameGoesOnWhereItStopped) {
    auto game = makeGame({200, 200, 200}, 0, 1);
    start(game);
    act(0, RAISE, 30);
    // Wiping the stored seat count shows that the engine works it out again: it is 3 once the game
    // has resumed.
    save().tableSeatAmount = 0;
    setUp(game, engine->sharedPokerSave());
    takeCalls();

    engine->activate();
    nextPlayer();
    EXPECT_THAT(takeCalls(), ElementsAre("resume", "ask 26 22"));
    EXPECT_EQ(engine->playerSeatAmount(), 3);
}

TEST_F(GameSetup, AGameStoredWhileItsWinnerIsShownResumesWithTheNextHand) {
    auto game = makeGame({200, 200});
    start(game);
    Ptr<PokerSave> stored;
    // The save is copied from inside the winner report, the one moment when the pot is decided but
    // the round is not yet marked finished.
    view->onCall = [&](const std::string& line) {
        if (line == "winner")
            stored = std::make_shared<PokerSave>(save());
    };
    closeStreets();
    ASSERT_FALSE(stored->round().finished);

    setUp(game, stored);
    EXPECT_TRUE(round().finished);
    takeCalls();
    // The restored round already counts as finished, so this answer has nothing to move on and
    // only nextHand produces a line.
    nextPlayer();
    nextHand();
    EXPECT_THAT(takeCalls(), ElementsAre("deal"));
}

TEST_F(GameSetup, AReplacedEngineDropsItsReportAndLeavesTheRegistryToItsSuccessor) {
    host->speed = PokerGameSpeed::NORMAL;
    start(makeGame({200, 200}));
    // At normal speed an opponent's move waits in the host's delayed calls, so it is still pending
    // when the second setUp replaces the engine that made it.
    act(0, CALL, 4);
    setUp(makeGame({200, 200}));
    host->runDelayedCalls();

    EXPECT_THAT(takeCalls(), IsEmpty());
    // Both the current model and the registry entry must name the new engine. The end of the old
    // one may not clear them, while the end of the last one must.
    EXPECT_EQ(PokerModel::current(), engine.get());
    EXPECT_EQ(Global::getInstance().take("chanceCalculator").as<const ChanceCalculatorOpti*>(),
              &engine->chanceCalculator());
    engine.reset();
    EXPECT_EQ(PokerModel::current(), nullptr);
    EXPECT_FALSE(Global::getInstance().containsKey("chanceCalculator"));
}

using HandStart = TableFixture;

TEST_F(HandStart, PlacesButtonAndBlinds) {
    const struct {
        std::vector<Chips> stacks;
        int button;
        std::vector<int> smallBigFirst;
        std::vector<Chips> postedAndRelevant;
        /// The big blind, unless the small blind posted more.
        int highestBetOwner;
    } cases[] = {
        {{200, 200, 100, 200, 200}, 4, {0, 1, 2}, {4, 8, 13}, 1},
        {{200, 0, 0, 200, 0}, 1, {3, 0, 3}, {4, 8, 14}, 0},
        {{200, 200, 4}, 0, {1, 2, 0}, {4, 4, 8}, 2},
        {{200, 200, 3}, 0, {1, 2, 0}, {4, 3, 8}, 1},
        {{200, 3, 5}, 0, {1, 2, 0}, {3, 5, 5}, 2},
    };
    for (const auto& [stacks, button, seats, amounts, highestBetOwner] : cases) {
        start(makeGame(stacks, button));
        const auto& shown = view->round;
        // Order is small blind, big blind, first to act. In the second case only seats 0 and 3
        // have chips, so the small blind at seat 3 also acts first.
        EXPECT_THAT(seats, ElementsAre(shown.smallBlind, shown.bigBlind, shown.playerId));
        EXPECT_THAT(amounts, ElementsAre(shown.smallBlindBet, shown.bigBlindBet, shown.relevantBet));
        EXPECT_EQ(round().totalTableBet, amounts[0] + amounts[1]);
        // An equal small blind does not take the lead: 4 against 4 leaves it with the big blind at
        // seat 2, while 4 against 3 gives it to seat 1.
        EXPECT_EQ(round().turnObj.highestBetOwner, highestBetOwner);
    }
    // Looks at the last case only, where blinds of 3 and 5 take the whole stacks of seats 1 and 2.
    // The big blind's seat is listed first.
    EXPECT_THAT(round().playersAllIn_array, ElementsAre(2, 1));
}

TEST_F(HandStart, RaisesTheBlindsOnTheScheduleOfTheGameType) {
    using enum PokerGameTypes;
    const struct {
        PokerGameTypes type;
        int firstLevel;
        // One entry per hand played. The tournament row goes up after hands 3 and 7, the transport
        // row after hand 5, and the tutorial row stays level for all eight.
        std::vector<Chips> bigBlinds;
    } cases[] = {
        {TOURNAMENT, 0, {2, 2, 2, 4, 4, 4, 4, 8}},
        {TRANSPORT_GAME, 0, {2, 2, 2, 2, 2, 4, 4, 4}},
        {TUTORIAL_GAME, 0, {2, 2, 2, 2, 2, 2, 2, 2}},
        {MAYOR_GAME, 26, {50000, 50000, 50000, 60000, 60000, 60000, 60000, 60000}},
    };
    for (const auto& [type, firstLevel, bigBlinds] : cases) {
        auto game = makeGame({1'000'000, 1'000'000});
        game.type = type;
        game.blind = firstLevel;
        start(game);
        for (const Chips bigBlind : bigBlinds) {
            EXPECT_EQ(round().bigBlindBet, bigBlind) << toText(type) << ", hand " << save().roundsStarted;
            closeStreets();
            nextHand();
        }
    }
}

TEST_F(HandStart, AFixedDealReplacesMissingAndRepeatedCardsWithUnreservedOnes) {
    const auto reserved = cards("Ac Ad 2c 2d 3c 3d 4c");
    // Replacement cards are drawn at random, so one deal could avoid the reserved cards by luck.
    // Forty deals make a missing exclusion likely to show.
    for (int deal = 0; deal < 40; ++deal) {
        start(makeGame({200, 200, 200, 200}), "Ac Ad Ac 2c 2d 3c", "3d 4c");
        closeStreets();
        EXPECT_EQ(engine->getPlayerCards(2), cards("2d 3c"));
        // The text gives seat 1 a second Ac, which is replaced, and 2c, which stays in its place.
        // Seat 3 is given nothing, so both its cards are drawn, and neither may be a card named
        // for another seat or for the board.
        EXPECT_THAT(engine->getPlayerCards(1), ElementsAre(Not(AnyOfArray(reserved)), reserved[2]));
        EXPECT_THAT(engine->getPlayerCards(3), Each(Not(AnyOfArray(reserved))));
        EXPECT_THAT(engine->returnTableCards(), ElementsAre(reserved[5], reserved[6], _, _, _));
    }
}

TEST_F(HandStart, BeginnersLuckHandsTheUserOneHandInTen) {
    host->day = 1;
    int luckyHands = 0;
    for (int hand = 0; hand < 200; ++hand) {
        start(makeGame({200, 200, 200, 200, 200}, 0, 2));
        if (!round().playerWillWin)
            continue;
        ++luckyHands;
        // The board picked in advance has to be read before the streets are played, so that it can
        // be compared with the one that was really laid out.
        const auto picked = engine->returnPickedTableCards();
        closeStreets();
        EXPECT_EQ(engine->returnTableCards(), picked);
        EXPECT_THAT(view->result.mainWinners, Contains(2));
    }
    // One hand in ten gives 20 of 200 on average with a standard deviation of about 4.2, so the
    // bounds leave room for more than two deviations on either side.
    EXPECT_THAT(luckyHands, AllOf(Ge(10), Le(32)));
}

TEST_F(HandStart, BeginnersLuckLastsTwoDays) {
    for (const int day : {1, 2, 3}) {
        host->day = day;
        setUp(makeGame({200, 200, 200}, 0, 1));
        // A draw of 0.95 falls in the lucky tenth, which leaves the day as the only thing that
        // decides. It is queued after setUp and before activate, where the deal uses it.
        host->dice.draws = {0.95};
        engine->activate();
        EXPECT_EQ(round().playerWillWin, day < 3) << "day " << day;
    }
}

TEST_F(HandStart, BeginnersLuckPassesOverAUserWhoIsNotDealtIn) {
    host->day = 1;
    setUp(makeGame({200, 0, 200}, 0, 1));
    host->dice.draws = {0.95};
    engine->activate();

    // The lucky draw still counts although the user has no chips. What must not happen is that
    // seat 1 gets cards or is shown as filled.
    ASSERT_TRUE(round().playerWillWin);
    EXPECT_THAT(round().playerCard, ElementsAre(SizeIs(2), IsEmpty(), SizeIs(2)));
    EXPECT_THAT(view->round.filledSeats, ElementsAre(0, 2));
}

using Betting = TableFixture;

TEST_F(Betting, TheBigBlindIsAskedBeforeTheFlopAndTheSmallBlindOpensIt) {
    start(makeGame({200, 200, 200}, 0, 2));
    act(0, CALL, 8);
    act(1, CALL, 4);
    nextPlayer();
    EXPECT_EQ(view->activeSeat, 2);
    // A call of nothing is reported as a check. The big blind has already matched the bet of 8,
    // yet must be asked before the flop may come.
    act(2, CALL, 0);
    nextPlayer();

    EXPECT_THAT(takeCalls(), ElementsAre("0 call 8", "1 call 4", "ask 0 8", "2 check 0", "flop"));
    EXPECT_EQ(view->activeSeat, NO_SEAT);
    EXPECT_EQ(round().turnObj.activePerson, 1);
    EXPECT_THAT(round().turnObj.actions_array[1].chance_array, SizeIs(2));
    EXPECT_THAT(round().turnObj.actions_array[2].chance_array, IsEmpty());
}

TEST_F(Betting, HeadsUpTheButtonActsFirstOnlyBeforeTheFlop) {
    start(makeGame({200, 200}, 1));
    EXPECT_EQ(round().turnObj.activePerson, 1);
    // Moves straight to the flop without any betting, because only the order of play matters here.
    engine->nextState();
    EXPECT_EQ(round().turnObj.activePerson, 0);
}

// The steps are 32 (8 to 40), 60 (40 to 100) and 30 (100 to 130, as seat 1 adds 126 to its blind
// of 4). The user owes 130 - 8 = 122 and must raise by at least 60, not by the latest 30.
TEST_F(Betting, TheSmallestRaiseIsTheLargestStepSoFar) {
    start(makeGame({500, 500, 500, 500}, 0, 2));
    act(3, BET, 40);
    act(0, RAISE, 100);
    act(1, RAISE, 126);
    nextPlayer();
    EXPECT_THAT(takeCalls(), ElementsAre("3 raise 40", "0 raise 100", "1 raise 126", "ask 122 60"));
    EXPECT_EQ(round().turnObj.previousHighestBet, 100);
    EXPECT_THAT(save().memory[3].streets[0], FieldsAre(0, 0, 0, 1, 0, 1));
    EXPECT_THAT(save().memory[0].total, FieldsAre(0, 0, 0, 0, 1, 1));
}

TEST_F(Betting, TheTableCallsTheFirstBetOfAStreetABet) {
    start(makeGame({200, 200, 30}, 0, 0));
    act(0, RAISE, 20);
    act(1, CALL, 16);
    // Seat 2 adds 12 to its blind of 8 to match the 20. The engine's line keeps the word check,
    // while the table shows a call.
    act(2, CHECK, 12);
    engine->nextState();
    act(1, CHECK);
    // These are the last 10 of seat 2's 30 chips, which makes the move an all-in.
    act(2, RAISE, 10);
    act(0, RAISE, 20);
    act(1, CALL, 20);
    engine->nextState();
    act(1, RAISE, 0);
    act(0, RAISE, 8);

    EXPECT_THAT(takeCalls(), ElementsAre("0 raise 20", "1 call 16", "2 check 12", "flop", "1 check 0", "2 allin 10",
                                         "0 raise 20", "1 call 20", "turn", "1 raise 0", "0 raise 8"));
    EXPECT_THAT(view->tableWords, ElementsAre(RAISE, CALL, CALL, CHECK, ALL_IN, RAISE, CALL, BET, RAISE))
        << "the big blind is the bet before the flop, a check that pays is a call, an all-in opens a street as "
           "itself, and a raise of nothing is still the first";
}

// The slider runs from the call plus the raise step up to the remaining stack. On the flop the
// user has put in 8 and 20 and faces 60, so 40 + 40 = 80 is the low end and 200 - 28 = 172 the
// high end.
TEST_F(Betting, TheUserIsOfferedEachChoiceInTheWordTheTableWillGiveIt) {
    start(makeGame({200, 200, 200}, 0, 2));
    act(0, CALL, 8);
    act(1, CALL, 4);
    nextPlayer();
    act(2, CHECK);
    engine->nextState();
    act(1, CHECK);
    nextPlayer();
    act(2, RAISE, 20);
    act(0, RAISE, 60);
    act(1, FOLD);
    nextPlayer();
    act(2, CALL, 40);
    engine->nextState();
    act(2, CHECK);
    // Seat 0 has 200 - 8 - 60 = 132 left, exactly what the user still holds, so calling takes the
    // user's whole stack and the slider has no range.
    act(0, RAISE, 132);
    nextPlayer();

    // {to call, raise step, the check/call button, the bet button, the slider's ends}
    EXPECT_THAT(view->offers,
                ElementsAre(FieldsAre(0, 8, CHECK, RAISE, 8, 192), FieldsAre(0, 8, CHECK, BET, 8, 192),
                            FieldsAre(40, 40, CALL, RAISE, 80, 172), FieldsAre(132, 132, ALL_IN, RAISE, 0, 0)))
        << "the big blind's option is a raise, a street's first bet a bet, and a call of the whole stack all in, with "
           "no bet beside it";
    EXPECT_THAT(view->tableWords, ElementsAre(CALL, CALL, CHECK, CHECK, BET, RAISE, FOLD, CALL, CHECK, ALL_IN));
}

TEST_F(Betting, AShortBigBlindIsStillCalledInFull) {
    start(makeGame({200, 200, 5}, 0, 0));
    nextPlayer();
    EXPECT_THAT(takeCalls(), ElementsAre("ask 8 8"));
    // The parameters carry the 5 chips that were really posted, while the line sent to the view
    // asks for the full blind of 8.
    EXPECT_EQ(engine->getAskUserActionParams().chipsRequired, 5);
}

TEST_F(Betting, ACalledAllInRunsTheBoardOutWithOpenCards) {
    start(makeGame({200, 50, 200}, 0, 2), "4c 5d Ac Ad Kc Kd", "2c 7d 9h Js Ks");
    act(0, FOLD);
    // The amount is cut to what the seat has: 50 less its small blind of 4 gives the 46 reported.
    act(1, RAISE, 999);
    nextPlayer();
    act(2, CALL, 42);
    // With nobody left to bet, each answer only turns the next street, and the fourth brings the
    // winner.
    for (int report = 0; report < 4; ++report)
        nextPlayer();

    EXPECT_THAT(takeCalls(),
                ElementsAre("0 fold 0", "1 allin 46", "ask 42 42", "2 call 42", "flop", "turn", "river", "winner"));
    EXPECT_THAT(view->shown, ElementsAre(ShowCardEntry{1}, ShowCardEntry{2}));
    EXPECT_THAT(view->result.leavers, ElementsAre(FieldsAre(LeaveReason::BUSTED, 1, 1)));
    // Aces lead until the king on the river gives seat 2 three of a kind, which is why that seat
    // counts as lucky.
    EXPECT_THAT(view->result.emotionCollection.lucky, ElementsAre(2));
}

TEST_F(Betting, AnAllInSeatThatActsAgainIsReportedButCountedOnce) {
    start(makeGame({50, 200, 200}, 0, 1));
    act(0, ALL_IN, 50);
    act(1, CALL, 46);
    act(2, CALL, 42);
    engine->nextState();
    takeCalls();

    act(0, CALL, 0);
    nextPlayer();
    EXPECT_THAT(takeCalls(), ElementsAre("0 allin 0", "ask 0 8"));
    EXPECT_THAT(round().playersAllIn_array, ElementsAre(0));
    EXPECT_EQ(round().playersAllInAmount, 1);
}

TEST_F(Betting, TheLastSeatInCannotFoldThePotAway) {
    start(makeGame({200, 200, 200}));
    for (const int seat : {0, 1, 2})
        act(seat, FOLD);
    nextPlayer();
    EXPECT_THAT(view->result.mainWinners, ElementsAre(2));
    // Seat 2 gets its own 8 back plus the small blind's 4, although its fold was sent like the
    // others.
    EXPECT_EQ(engine->players()[2]->chipAmount, 204);
}

TEST_F(Betting, TheTurnCanBeGivenToAnySeat) {
    start(makeGame({200, 200, 200}, 0, 2));
    engine->setActivePerson(1);
    // With true as second argument the turn moves without telling the view, which still shows seat
    // 1. The question that follows goes to seat 2.
    engine->setActivePerson(2, true);
    EXPECT_EQ(view->activeSeat, 1);
    nextPlayer();
    EXPECT_THAT(takeCalls(), ElementsAre("ask 0 8"));
}

TEST_F(Betting, OnlyOpponentsAtNormalSpeedTakeTimeToThink) {
    host->speed = PokerGameSpeed::NORMAL;
    start(makeGame({200, 200, 200}, 0, 1));
    act(0, CALL, 8);
    EXPECT_THAT(takeCalls(), IsEmpty());
    host->runDelayedCalls();
    EXPECT_THAT(takeCalls(), ElementsAre("0 call 8"));
    EXPECT_EQ(view->activeSeat, 1);

    // The user's own move is reported at once even at normal speed. Seat 2 is an opponent, so
    // skipping has to be on before it acts.
    act(1, FOLD);
    host->isSkipping = true;
    act(2, CHECK);
    EXPECT_THAT(takeCalls(), ElementsAre("laydown?", "1 fold 0", "2 check 0"));
}

TEST_F(Betting, ThinkingTakesLongerOnLaterStreetsAndForBets) {
    const auto delay = [&](Street street, DecisionType action, double draw, double timeScale = 1) {
        host->dice.draws = {draw, draw};
        return drawDecisionDelay(street, action, timeScale, host->dice);
    };
    EXPECT_EQ(delay(Street::RIVER, RAISE, 0), 200);
    EXPECT_EQ(delay(Street::RIVER, RAISE, 0.99999), 2000);
    EXPECT_EQ(delay(Street::PREFLOP, FOLD, 0.99999), 800);
    EXPECT_EQ(delay(Street::FLOP, CHECK, 0.5), 550);
    EXPECT_EQ(delay(Street::TURN, CALL, 0.5, 2), 720);
}

using HandEnd = TableFixture;

TEST_F(HandEnd, AnUncontestedPotIsPaidOnceWhateverIsReported) {
    start(makeGame({200, 200, 200}, 0, 0));
    act(0, RAISE, 24);
    // No question has been put yet, so neither this answer nor the request for another hand may
    // have any effect.
    engine->showHideResult(true);
    nextHand();
    act(1, FOLD);
    act(2, FOLD);
    nextPlayer();
    // The first answer to the question counts. The later true must not turn the hidden cards into
    // shown ones or pay the pot again.
    engine->showHideResult(false);
    engine->showHideResult(true);
    nextPlayer();
    engine->nextState();

    EXPECT_THAT(takeCalls(), ElementsAre("0 raise 24", "1 fold 0", "2 fold 0", "show?", "winner"));
    // The pot is 24 + 4 + 8 = 36, so seat 0 ends with 200 - 24 + 36 = 212, a gain of 12.
    EXPECT_THAT(stacksOf(*engine), ElementsAre(212, 196, 192));
    EXPECT_EQ(round().state, Street::PREFLOP);
    EXPECT_THAT(view->result.payees, ElementsAre(FieldsAre(0, 24, 36, 0, 0, Eq(std::nullopt), 0, Eq(std::nullopt))));
    EXPECT_THAT(view->result.showCards, ElementsAre(ShowCardEntry{0, ShowMode::HIDE}));
    EXPECT_THAT(engine->lastPlayedHand()->results,
                ElementsAre(AllOf(Field(&LastHandResult::cashwon, 12), Field(&LastHandResult::hideCards, true))));
}

// Calls of 250 are cut to stakes of 40 and 100. Seat 0 wins 3 x 40 plus the folded blind of 8, so
// 128. Seat 3 takes 2 x 60 and its own uncalled 150, so 270.
TEST_F(HandEnd, AShowdownReportsSidePotsPlacesAndStacks) {
    start(makeGame({40, 100, 20, 1000, 200}, 0, 0), "Ac Ad Qc Qd 4c 5d Kc Kd Tc Td", DRY_BOARD);
    act(3, RAISE, 250);
    act(4, FOLD);
    act(0, CALL, 250);
    act(1, CALL, 250);
    act(2, FOLD);
    closeStreets();

    const auto& result = view->result;
    EXPECT_THAT(result.payees, ElementsAre(FieldsAre(0, 40, 128, 0, 0, Ne(std::nullopt), 0, 0),
                                           FieldsAre(3, 250, 270, 0, 0, Eq(std::nullopt), 0, 1)));
    EXPECT_TRUE(std::ranges::equal(result.payees[0].foundHandCards->withoutKickers(), cards("Ac Ad")));
    EXPECT_TRUE(result.sidePot);
    EXPECT_TRUE(result.userIsMainWinner);
    EXPECT_THAT(result.seatIndexesThatTheUserWonFrom, ElementsAre(3, 1));
    EXPECT_THAT(result.showCards, ElementsAre(ShowCardEntry{0}, ShowCardEntry{1}, ShowCardEntry{3}));
    EXPECT_THAT(result.stackCollection, FieldsAre(ElementsAre(2), ElementsAre(3)));

    const auto row = [](int seat, int place, Chips cashwon) {
        return AllOf(Field(&LastHandResult::playerId, seat), Field(&LastHandResult::place, place),
                     Field(&LastHandResult::cashwon, cashwon));
    };
    // cashwon is the payout less the stake, 128 - 40 and 270 - 250. The loser is listed with 0,
    // not with a negative amount.
    EXPECT_THAT(engine->lastPlayedHand()->results, ElementsAre(row(0, 1, 88), row(3, 2, 20), row(1, 3, 0)));
}

TEST_F(HandEnd, AStakedHouseChangesOwner) {
    auto game = makeGame({200, 200});
    const auto house = std::make_shared<PokerPlayerHouseDataVO>(PokerPlayerHouseDataVO{100});
    game.participatingPeople[0]->house = {house};
    start(game, "Kc Kd Ac Ad", DRY_BOARD);
    // The house counts as 100 beside 16 chips and the blind of 4, a stake of 120. Seat 1 wins 240,
    // taken as the house and 140 chips, and so ends with 80 + 140 = 220.
    engine->processPlayerAction(0, RAISE, 16, {{house}, 100});
    EXPECT_EQ(house->status, HouseStatus::BETTED);
    act(1, CALL, 112);
    closeStreets();

    EXPECT_THAT(stacksOf(*engine), ElementsAre(180, 220));
    EXPECT_THAT(game.participatingPeople[0]->house, IsEmpty());
    EXPECT_THAT(engine->sharedPokerSave()->players[1]->housesInPossession().house, ElementsAre(house));
}

TEST_F(HandEnd, TheGameEndsWhenOnePlayerHasEveryChip) {
    start(makeGame({8, 8}), "Kc Kd Ac Ad", DRY_BOARD);
    act(0, CALL, 4);
    closeStreets();
    EXPECT_THAT(view->result.stackCollection.high, IsEmpty());
    nextHand();
    EXPECT_EQ(takeCalls().back(), "finish");
}

using AnswersInsideTheCall = TableFixture;

TEST_F(AnswersInsideTheCall, DoNotDeepenTheStack) {
    setUp(makeGame({100'000, 100'000, 100'000}));
    std::set<const void*> frames;
    view->onCall = [&](const std::string& call) {
        // The first deal comes from activate, on a different path. From the second hand on, the
        // address must stay the same, which holds only if answers given inside a report are
        // carried out after it returns and not nested in it.
        if (call == "deal" && save().roundsStarted > 1)
            frames.insert(__builtin_frame_address(0));
        if (call == "activate")
            return;
        if (call != "winner")
            nextPlayer();
        else if (save().roundsStarted < 12)
            nextHand();
    };
    engine->activate();
    EXPECT_EQ(save().roundsStarted, 12);
    EXPECT_THAT(frames, SizeIs(1));
}

TEST_F(AnswersInsideTheCall, AreDroppedWithTheEngine) {
    start(makeGame({200, 200, 200}));
    view->onCall = [&](const std::string&) {
        nextPlayer();
        // The engine is destroyed while one of its own calls is still running. That call must
        // return without using it, and the answer given just before is dropped.
        engine.reset();
    };
    act(0, CALL, 8);
    EXPECT_THAT(takeCalls(), ElementsAre("0 call 8"));
}

TEST_F(AnswersInsideTheCall, AreCarriedOutThoughTheViewThenFails) {
    start(makeGame({200, 200, 200}, 0, 1));
    view->onCall = [&](const std::string& call) {
        if (call == "0 call 8") {
            nextPlayer();
            throw std::runtime_error("no such texture");
        }
    };
    // The exception reaches the caller, yet the answer given before the throw is still carried
    // out: the user, with a small blind of 4 in, is asked for 4 more.
    EXPECT_THROW(act(0, CALL, 8), std::runtime_error);
    EXPECT_THAT(takeCalls(), ElementsAre("0 call 8", "ask 4 8"));
}

TEST(SelfPlay, KeepsTheRulesInGamesOfEveryKind) {
    EXPECT_NO_THROW(playHands(1, 2000));
}

} // namespace
} // namespace boxcar::test
