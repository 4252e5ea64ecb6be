/*
 * Checks how the poker engine books, words and limits bets by dealing small games through
 * `makeGame` and `start`, then feeding them actions seat by seat. The chips given with an action
 * are what the seat adds now, so a posted blind counts towards the bet: with 8 already in, 32 more
 * meet a bet of 40. Outcomes are read from the calls the engine made, its saved state and the
 * view's records. Calls gather until `takeCalls` hands them over, so where a test takes them
 * decides which actions it compares.
 */
#include "poker/support/EngineTest.hpp"

namespace boxcar::test {
namespace {

using FittedAction = TableFixture;

// The amount and the house's value are judged apart. Twenty chips with a house of 0 still raise
// and leave 180 of 200, while the house stays in POSSESSION; a house of 100 does not save an
// amount of -1 from being a fold.
TEST_F(FittedAction, AHouseBetGoesInOnlyWithAValueAndAnAmountThatIsNotNegative) {
    const struct {
        const char* name;
        Chips chips;
        Chips houseValue;
        std::string shown;
        Chips stackAfter;
        HouseStatus house;
    } cases[] = {
        {"a negative amount folds whatever comes with it", -1, 100, "0 fold 0", 200, HouseStatus::POSSESSION},
        {"a house bet of no value is left out", 20, 0, "0 raise 20", 180, HouseStatus::POSSESSION},
        {"a house bet of one chip goes in", 20, 1, "0 raise 20", 180, HouseStatus::BETTED},
    };
    for (const auto& [name, chips, houseValue, shown, stackAfter, houseStatus] : cases) {
        auto game = makeGame({200, 200, 200});
        // The seat and the bet share this one record, so its status can be read here after the
        // action.
        const auto house = std::make_shared<PokerPlayerHouseDataVO>(PokerPlayerHouseDataVO{houseValue});
        game.participatingPeople[0]->house = {house};
        start(game);
        engine->processPlayerAction(0, RAISE, chips, {{house}, houseValue});
        SCOPED_TRACE(name);
        EXPECT_THAT(takeCalls(), ElementsAre(shown));
        EXPECT_EQ(engine->players()[0]->chipAmount, stackAfter);
        EXPECT_EQ(house->status, houseStatus);
    }
}

using ShortStack = TableFixture;

/// What the table remembers of a seat's play is what the opponents later read it by, so an all-in that cannot
/// reach the bet must be remembered as the call it is.
TEST_F(ShortStack, RaisingAllInBelowTheBetIsRememberedAsACall) {
    // Seat 2 already has 8 in as the big blind, so a stack of 30 has 22 left and reaches 30
    // against the bet of 40. A stack of 40 meets the bet exactly and still counts as a call; 41
    // passes it by one chip and counts as a re-raise.
    const struct {
        Chips bigBlindsStack;
        Chips allIn;
        int called, reRaised;
    } cases[] = {
        {30, 22, 1, 0},
        {40, 32, 1, 0},
        {41, 33, 0, 1},
    };
    for (const auto& [stack, allIn, called, reRaised] : cases) {
        start(makeGame({200, 200, stack}));
        act(0, RAISE, 40);
        act(1, FOLD);
        // Asks for more than seat 2 has left in each case, so the engine has to cut the raise down
        // to an all-in.
        act(2, RAISE, 100);
        SCOPED_TRACE(stack);
        EXPECT_THAT(takeCalls(), ElementsAre("0 raise 40", "1 fold 0", "2 allin " + std::to_string(allIn)));
        EXPECT_THAT(save().memory[2].total, FieldsAre(0, 0, called, 0, reRaised, 1));
    }
}

using UncalledPart = TableFixture;

/// Seat 1 posts the small blind of 4 and seat 2 the big blind of 8; seat 0 bets. The part of its bet that no seat still
/// to act could match with all it has is known at once, and grows as such seats fold.
TEST_F(UncalledPart, IsKnownAsSoonAsNoSeatStillToActCouldMatchIt) {
    struct Step {
        int seat;
        DecisionType action;
        Chips chips;
        Chips uncalled;
    };
    // The uncalled part is seat 0's bet less the most that another seat has in or could still put
    // in. Of 150, nothing is uncalled while a stack of 200 may answer, 50 once only the stack of
    // 100 is left, and 142 when that folds too and leaves just its blind of 8.
    const struct {
        const char* name;
        std::vector<Chips> stacks;
        std::vector<Step> steps;
    } cases[] = {
        {"beyond every other stack", {300, 60, 60}, {{0, RAISE, 100, 40}}},
        {"a fold leaves the short stack, whose fold leaves the big blind",
         {300, 200, 100},
         {{0, RAISE, 150, 0}, {1, FOLD, 0, 150 - 100}, {2, FOLD, 0, 150 - 8}}},
        {"the short stack calls all in", {300, 200, 100}, {{0, RAISE, 150, 0}, {1, FOLD, 0, 50}, {2, CALL, 92, 50}}},
        {"the big stack matches it", {300, 200, 100}, {{0, RAISE, 150, 0}, {1, CALL, 146, 0}, {2, FOLD, 0, 0}}},
    };
    for (const auto& [name, stacks, steps] : cases) {
        SCOPED_TRACE(name);
        start(makeGame(stacks, 0, 0));
        for (const auto& [seat, action, chips, uncalled] : steps) {
            act(seat, action, chips);
            const auto part = engine->uncalledExcess();
            // No part at all counts as zero uncalled chips.
            EXPECT_EQ(part ? part->chips : 0, uncalled) << "after seat " << seat;
            EXPECT_TRUE(!part || part->seat == 0);
        }
    }
}

using NobodyToAnswer = TableFixture;

/// Seat 2 goes all in for 100 and seat 1 folds: whatever seat 0 puts in beyond the call, nobody could match.
TEST_F(NobodyToAnswer, TheLastSeatWithChipsMayOnlyCallOrFold) {
    // Both cases owe 92, the difference between seat 2's 100 and the 8 already called. A stack of
    // 60 has only 52 left, so its call is worded and booked as an all-in, though the chips
    // required stay at 92.
    const struct {
        const char* name;
        Chips stack;
        DecisionType callWord;
        std::string booked;
    } cases[] = {
        {"chips to spare", 200, CALL, "0 call 92"},
        {"a call that takes the stack", 60, ALL_IN, "0 allin 52"},
    };
    for (const auto& [name, stack, callWord, booked] : cases) {
        SCOPED_TRACE(name);
        start(makeGame({stack, 200, 100}, 0, 0));
        act(0, CALL, 8);
        act(1, FOLD);
        act(2, RAISE, 92);
        nextPlayer();
        ASSERT_FALSE(view->offers.empty());
        const auto& offer = view->offers.back();
        EXPECT_EQ(offer.chipsRequired, 92);
        EXPECT_EQ(offer.callWord, callWord);
        EXPECT_FALSE(offer.canBet()) << "a bet range";
        // Drops the calls of the earlier actions, so that the booked one can only come from the
        // move below.
        takeCalls();
        // Moved all in, as an opponent might: booked as the call it is.
        act(0, RAISE, stack - 8);
        EXPECT_THAT(takeCalls(), testing::Contains(booked));
        EXPECT_LE(round().stakeOf(0), round().stakeOf(2));
    }
}

using UsersAllIn = TableFixture;

// Seat 1 both raises and calls after the all-in but is listed once. The bet and fold on the next
// street change neither the list nor the street noted.
TEST_F(UsersAllIn, NotesEachSeatThatStaysInOnItsStreetOnce) {
    start(makeGame({50, 200, 200}, 0, 0));
    act(0, ALL_IN, 50);
    act(1, RAISE, 96);
    act(2, RAISE, 142);
    act(1, CALL, 50);
    engine->nextState();
    act(1, BET, 20);
    act(2, FOLD);
    ASSERT_TRUE(round().allin);
    EXPECT_EQ(round().allin->state, Street::PREFLOP);
    EXPECT_THAT(round().allin->players, ElementsAre(1, 2));
}

using TableWords = TableFixture;

TEST_F(TableWords, HoldAtTheSmallestBlinds) {
    const struct {
        const char* name;
        std::vector<Chips> stacks;
        DecisionType firstAction;
        Chips chips;
        std::vector<DecisionType> words;
    } cases[] = {
        {"blinds of one chip are a bet to raise", {200, 200, 1}, RAISE, 10, {RAISE, FOLD}},
        {"a check that pays one chip is a call", {200, 200, 200}, CALL, 2, {CALL, CALL}},
    };
    for (const auto& [name, stacks, firstAction, chips, words] : cases) {
        // Seat 2 owns a single chip in the first case, so its blind cannot be more than one. Seat
        // 1 then offers one chip as a check in both cases: against a bet of 10 it is worded as a
        // fold, against 2 as a call.
        auto game = makeGame(stacks);
        game.blind = 0;
        start(game);
        view->tableWords.clear();
        act(0, firstAction, chips);
        act(1, CHECK, 1);
        EXPECT_EQ(view->tableWords, words) << name;
    }
}

using RaiseButton = TableFixture;

TEST_F(RaiseButton, IsOfferedBeforeTheFlopUntilSomebodyPutsInMoreThanTheBigBlind) {
    start(makeGame({200, 200, 200}));
    std::vector<bool> offered = {round().turnObj.btnRaiseAvailable};
    act(0, CALL, 8);
    offered.push_back(round().turnObj.btnRaiseAvailable);
    // With the small blind of 4 this makes 16, the first stake above the big blind.
    act(1, RAISE, 12);
    offered.push_back(round().turnObj.btnRaiseAvailable);
    engine->nextState();
    offered.push_back(round().turnObj.btnRaiseAvailable);
    EXPECT_THAT(offered, ElementsAre(true, true, false, false));
}

} // namespace
} // namespace boxcar::test
