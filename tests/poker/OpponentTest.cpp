/*
 * Tests the computer players: how a character follows from style and level, how a hand is
 * assessed, how OpponentDecision turns both into an action, and how SeatMood shifts the temper
 * between decisions. Chance comes from scripted draws, so each decision can be predicted. The
 * Opponent fixture deals a fixed flop and mostly works on seat 0, planting an assessment or a mood
 * directly in the saved game, while the last test plays a whole hand to its end.
 */
#include "poker/player/model/Moods.hpp"
#include "poker/player/model/OpponentDecision.hpp"
#include "poker/player/model/TableMemory.hpp"
#include "poker/support/EngineTest.hpp"

namespace boxcar::test {
namespace {

using enum CharacterStyle;

// All draws are the same number, so 0 and 0.999 show the two ends of what a character can get, and
// 0.5 the middle.
Character characterOf(CharacterStyle style, int level, double draw = 0.5) {
    ScriptedRandom random;
    random.draws.assign(4, draw);
    return Character::make(style, level, random);
}

TEST(Character, FollowsItsLevel) {
    const std::map<CharacterStyle, std::vector<int>> callLimitTenths = {
        {TIGHT_AGGRESSIVE, {45, 45, 46, 46, 46, 46, 47, 47, 47, 47, 48, 48, 48, 48, 49, 49, 49, 49, 50, 50, 50, 50}},
        {TIGHT_PATIENT, {46, 46, 47, 47, 47, 48, 48, 48, 48, 49, 49, 49, 50, 50, 50, 51, 51, 51, 51, 52, 52, 52}},
        {LOOSE_AGGRESSIVE, {40, 40, 41, 41, 42, 42, 43, 43, 44, 44, 45, 45, 45, 46, 46, 47, 47, 48, 48, 49, 49, 49}},
        {LOOSE_PATIENT, {41, 41, 42, 42, 43, 43, 43, 44, 44, 45, 45, 45, 46, 46, 47, 47, 47, 48, 48, 49, 49, 49}},
    };
    for (const auto& [style, tenths] : callLimitTenths)
        for (int level = 0; level < std::ssize(tenths); ++level)
            EXPECT_EQ(characterOf(style, level).callLimit, tenths[level] / 10.0) << toText(style) << " " << level;

    EXPECT_THAT(characterOf(TIGHT_AGGRESSIVE, 8).steamyObj,
                FieldsAre(48, 69, 8, 14, 4, 8, 16, 7, 5, 3, 7, 52, 0.8, 2.2));
    EXPECT_THAT(characterOf(LOOSE_PATIENT, 30).steamyObj,
                FieldsAre(70, 89, 4, -2, 0, 20, 23, 12, 10, 6, 7, 30, 0.8, 1.2));
    EXPECT_THAT(characterOf(TIGHT_PATIENT, 9).nervousObj, FieldsAre(-10.8, 0.3, 2, 22, 17, 56, 49, 70));
    EXPECT_THAT(characterOf(LOOSE_AGGRESSIVE, 0).nervousObj, FieldsAre(-5.8, 0.3, 1, 26, 16, 70, 40, 62));
    // The bluff numbers are drawn: a draw just below one gives high ones here, a draw of 0 low
    // ones in the next line.
    EXPECT_THAT(characterOf(LOOSE_AGGRESSIVE, 9, 0.999).bluffConfig, FieldsAre(10, 8, 10, 8));
    EXPECT_THAT(characterOf(TIGHT_PATIENT, 9, 0).bluffConfig, FieldsAre(1, 0, 2, 1));
}

TEST(PlayerModel, DrawsWhatTheRecordLeavesOpenAndWritesItBack) {
    // Copies the record into a shared one, so that what init() writes back can be read from
    // playerData.
    const auto seat = [](PlayerDataVO record, std::deque<double> draws) {
        ScriptedRandom random;
        random.draws = std::move(draws);
        PlayerModel player;
        player.init(std::make_shared<PlayerDataVO>(record), random);
        return player;
    };
    // The record is empty, so the first draw settles the level and the second the style.
    const auto drawn = seat({}, {0.999, 0.7});
    EXPECT_EQ(drawn.playerData->level, 14);
    EXPECT_EQ(drawn.conf.style, LOOSE_PATIENT);
    EXPECT_EQ(seat({.level = 9}, {0.9}).playerData->styleId, 0);
    EXPECT_EQ(seat({.level = 9, .styleId = 0}, {0.7}).conf.style, TIGHT_AGGRESSIVE);
    // A style outside the known ones, 7 or -1, falls back to 0, and the record is corrected along
    // with it.
    EXPECT_EQ(seat({.level = 9, .styleId = 7}, {}).playerData->styleId, 0);
    EXPECT_EQ(seat({.level = 9, .styleId = -1}, {}).conf.style, TIGHT_AGGRESSIVE);
    EXPECT_EQ(seat({.level = 9, .moodName = MoodName::STEAMY}, {}).conf.steamyObj.steamyLevel, 39);
    EXPECT_EQ(seat({.level = 9, .moodName = MoodName::NERVOUS}, {}).conf.nervousObj.maxBA, 12);
}

TEST(Thresholds, AreWalkedUntilTheFirstOneNotPassed) {
    // The last entry is smaller on purpose. The walk goes on while the value is greater than the
    // entry, and the result is the last entry passed, or 0 for none. So 7 passes 0, 2 and 5 and
    // gives 2, while 21 passes 20 and then 1 as well and gives 5. NaN is greater than nothing and
    // stays at 0.
    constexpr std::array<double, 6> TABLE = {0, 2, 5, 10, 20, 1};
    const std::pair<double, int> cases[] = {{0, 0}, {2, 0}, {3, 1}, {7, 2}, {11, 3}, {21, 5}, {NAN, 0}, {INFINITY, 5}};
    for (const auto& [value, position] : cases)
        EXPECT_EQ(lookUp(value, TABLE), position) << value;
}

TEST(HandAssessment, WeighsFeelAndPossibilityByStreet) {
    const std::vector<ChanceEstimate> estimates = {{20, 16, 4}, {47, 30, 0}};
    EXPECT_THAT(assessHand(estimates, CHARACTER_TUNING[0], Street::FLOP), FieldsAre(75, 80, 4, 125, 8, 9, 9));
    // The same estimates under another tuning and street change only the last two numbers.
    EXPECT_THAT(assessHand(estimates, CHARACTER_TUNING[2], Street::RIVER), FieldsAre(75, 80, 4, 125, 8, 10, 8));
    // Estimates of nothing but zeros must give category 0 and not trip over a ratio of 0 to 0.
    EXPECT_EQ(assessHand({{0, 0, 0}}, CHARACTER_TUNING[0], Street::TURN).cat, 0);

    EXPECT_EQ(decideBalanceAverage(6, {.ranking_position = 10}, {.ranking_position = 3}), 7);
    EXPECT_EQ(decideBalanceAverage(6, {.ranking_position = 10}, {.ranking_baToCall = 3, .ranking_position = 1}), 5.5);
}

/// Three seats of 1,000 chips on the flop with nothing bet yet, 8 each in the pot, and a reference blind of 10.
/// Seat 0, tight and aggressive, is the last to act.
class Opponent : public TableFixture {
protected:
    void SetUp() override { dealFlop(); }

    void dealFlop() {
        // Seat 1 then adds 4 and seat 0 adds 8, so that all three have paid 8 and keep 1,000.
        start(makeGame({1008, 1008, 1008}, 0, 2));
        act(0, CALL, 8);
        act(1, CALL, 4);
        engine->nextState();
        // Replaces the blind of 8 with a round number that the expected stakes build on.
        round().relevantBet = 10;
        // Fixed here, so the expected decisions do not depend on the bluff numbers drawn for the
        // character.
        player().conf.bluffConfig = {5, 5, 5, 5};
    }

    PlayerModel& player() { return *save().players[0]; }
    PlayerBehavior& behavior() { return save().playerBehavior[0]; }
    SeatMood mood() { return {save(), 0}; }
    OpponentDecision facing(Chips toCall) { return {save(), 0, toCall, host->dice}; }

    // Decides with a given assessment in place of the real cards. The scripted draws must all be
    // used up, so a case also fixes how many random steps its path takes.
    std::string decide(const HandAssessment& hand, std::deque<double> draws = {}) {
        player().assessment = hand;
        // Marks the cards as assessed for this street and hand; otherwise building the decision
        // would overwrite the planted assessment.
        player().lastStateAsked = round().state;
        player().lastRoundAsked = save().roundsStarted;
        host->dice.draws = std::move(draws);
        const auto decision = facing(chipsNeededToCall(round(), 0)).decide();
        EXPECT_THAT(host->dice.draws, IsEmpty());
        return describe(decision);
    }

    static std::string describe(const PlayerAction& action) {
        // House value is shown only when it is staked, as in "raise 40 + 60".
        const auto houses = action.houseObj.value > 0 ? " + " + std::to_string(action.houseObj.value) : "";
        return std::string(toText(action.action)) + " " + std::to_string(action.addChips) + houses;
    }
};

// The limit is the hand category wanted for a call, so a lower one means looser play. It rises
// with the price, to 8 at 900 chips, and falls with irritation.
TEST_F(Opponent, TheCallLimitMovesWithPriceCrowdTemperAndMemory) {
    EXPECT_NEAR(facing(60).callLimit(), 4.8, 1e-9);
    EXPECT_NEAR(facing(120).callLimit(), 5.28, 1e-9);
    EXPECT_EQ(facing(900).callLimit(), 8);

    behavior().irritation = 50;
    EXPECT_NEAR(facing(60).callLimit(), 4.8 - 0.64, 1e-9);
    behavior().irritation = 0;

    act(1, BET, 60);
    // Evaluated from the left in floating point, so 6 / 7 is no integer division: 4.8 * (1 + 0.3 *
    // 6 / 7) is about 6.03.
    const double crowded = 4.8 * (1 + 0.6 * 0.5 * 6 / 7);
    save().memory[1].streets[1] = {.called = 4, .total = 4};
    // Four remembered actions are too few to judge by, so the limit stays put; the fifth makes the
    // memory count.
    EXPECT_FALSE(getMemoryInfo(save(), 0));
    EXPECT_NEAR(facing(60).callLimit(), crowded, 1e-9);
    save().memory[1].streets[1] = {.called = 5, .total = 5};
    // Seat 1 has only ever called, which lowers the limit by about 0.51. The raises of the next
    // case push it up by 1.15 instead.
    EXPECT_NEAR(facing(60).callLimit(), crowded - 2.3 * (5 / 15.0) * (20 / 30.0), 1e-9);
    save().memory[1].streets[1] = {.raised = 10, .reRaised = 10, .total = 20};
    EXPECT_NEAR(facing(60).callLimit(), crowded + 2.3 / 2, 1e-9);
}

// Seats 1 and 2 put in the same bet and seat 0 answers. Some cases come in pairs around a border:
// a steal draw of 0.4 still raises and 0.41 checks. Likewise, the good future that raises to 25
// against a bet of 10 folds against a bet of 25, where the same raise would only match it.
TEST_F(Opponent, ChoosesByHandPriceAndDraws) {
    const struct {
        const char* name;
        Chips bet;
        HandAssessment hand;
        std::deque<double> draws;
        const char* decision;
    } cases[] = {
        {"nothing", 0, {.cat = 2}, {}, "check 0"},
        {"nothing, at a price", 30, {.cat = 2}, {}, "fold 0"},
        {"below the limit, but cheap for the stack", 30, {.cat = 4}, {}, "call 30"},
        {"a fair hand, far too dear", 400, {.cat = 4}, {}, "fold 0"},
        {"the nuts, slow-played a little", 30, {.cat = 10}, {0, 0.5}, "raise 86"},
        {"the nuts, slow-played a lot", 30, {.chanceCat = 10, .cat = 10}, {0.9}, "call 30"},
        {"a probe", 0, {.otherChanceFeel = 151, .chanceCat = 7, .cat = 2}, {0.5}, "raise 10"},
        {"a small scare", 0, {.otherChanceFeel = 139, .chanceCat = 7, .cat = 2}, {0.4, 0.6}, "raise 20"},
        {"a bad future", 0, {.oppDiff = -9, .chanceCat = 5, .cat = 2}, {0.5, 0.999, 0.2}, "raise 30"},
        {"a good future instead of a fold", 10, {.possCat = 9, .cat = 1}, {0.5, 0.5}, "raise 25"},
        {"a bluff that only matches the bet", 25, {.possCat = 9, .cat = 1}, {0.5, 0.5}, "fold 0"},
        {"a steal", 0, {.cat = 5}, {0.1, 0.5, 0.999, 0.5}, "raise 25"},
        {"a risky steal", 0, {.cat = 3}, {0.4, 0.999, 0.6}, "raise 20"},
        {"no risky steal", 0, {.cat = 3}, {0.41}, "check 0"},
        {"a fake", 0, {.otherChanceFeel = 180, .oppDiffPerc = 45, .cat = 2}, {0.5, 0.999, 0}, "raise 25"},
    };
    for (const auto& [name, bet, hand, draws, decision] : cases) {
        SCOPED_TRACE(name);
        // Each case needs a new flop, because the bets and the memory of a probe would carry over.
        dealFlop();
        act(1, CHECK, bet);
        act(2, CALL, bet);
        EXPECT_EQ(decide(hand, draws), decision);
    }
}

TEST_F(Opponent, ProbesOnceAStreetAndCallsAnythingWhenCommitted) {
    const HandAssessment probing{.otherChanceFeel = 151, .chanceCat = 7, .cat = 2};
    EXPECT_EQ(decide(probing, {0.5}), "raise 10");
    // The same assessment no longer probes on this street, and no draw is spent on it.
    EXPECT_EQ(decide(probing), "check 0");

    act(1, BET, 500);
    player().chipAmount = 9;
    // With 9 chips left against a bet of 500, even a hand of category 0 calls, and only with what
    // the seat has.
    EXPECT_EQ(decide({}), "call 9");
}

TEST_F(Opponent, AssessesItsCardsOnceForEachStreet) {
    facing(0);
    // No real assessment gives 99, so the value shows whether the next decision has assessed the
    // cards again.
    player().assessment.cat = 99;
    facing(0);
    EXPECT_EQ(player().assessment.cat, 99);
    // A new hand makes the stored assessment stale, although the street is the same.
    ++save().roundsStarted;
    round().turnObj.actions_array[0].chance_array.clear();
    facing(0);
    EXPECT_LE(player().assessment.cat, 10);
}

// Seat 0 has 1,000 chips. A call that would leave 50 stands, but one that would leave 40 becomes
// all in. A raise short of the minimum is either lifted to it, as 35 to 40 and 310 to 300 + 40, or
// given up for a check or call.
TEST_F(Opponent, FitsItsStakeToStackMinimumAndHouses) {
    const auto settle = [&](Chips toCall, DecisionType action, Chips chips) {
        return describe(facing(toCall).settleStake({action, chips}));
    };
    round().turnObj.minimalBet = 40;
    EXPECT_EQ(settle(950, CALL, 950), "call 950");
    EXPECT_EQ(settle(960, CALL, 960), "raise 1000");
    EXPECT_EQ(settle(0, RAISE, 35), "raise 40");
    EXPECT_EQ(settle(0, RAISE, 10), "check 0");
    EXPECT_EQ(settle(50, RAISE, 60), "call 50");
    EXPECT_EQ(settle(300, RAISE, 310), "raise 340");

    for (const Chips value : {60, 500})
        player().playerData->house.push_back(std::make_shared<PokerPlayerHouseDataVO>(PokerPlayerHouseDataVO{value}));
    player().assessment.cat = 8;
    // With category 8 the house is part of the stake of 100, leaving 40 in chips; with category 9
    // it comes on top.
    EXPECT_EQ(settle(0, RAISE, 100), "raise 40 + 60");
    player().assessment.cat = 9;
    EXPECT_EQ(settle(0, RAISE, 100), "raise 100 + 60");

    // Once the raise covers the 50 chips the others have left, the seat puts in everything, both
    // houses included: 60 + 500 = 560.
    save().players[1]->chipAmount = save().players[2]->chipAmount = 50;
    EXPECT_EQ(settle(0, RAISE, 49), "raise 49");
    EXPECT_EQ(settle(0, RAISE, 50), "raise 1000 + 560");
}

TEST_F(Opponent, IsIrritatedByWhatItLostAndCoolsFasterWhenSteamed) {
    // Fixes the numbers that the expected increases are computed from, so they do not depend on
    // the character.
    auto& conf = player().conf.steamyObj;
    conf.maxBa = 10;
    conf.stepDevider = 8;
    conf.step = 7;
    const struct {
        Chips stake;
        Loss loss;
        double increase;
    } cases[] = {{50, Loss::PLAIN, 42}, {50, Loss::DEFAULT, 13},      {0, Loss::PLAIN, 6},
                 {0, Loss::DEFAULT, 1}, {50, Loss::CLOSED_CARDS, 24}, {200, Loss::BAD_BEAT, 195}};
    for (const auto& [stake, loss, increase] : cases) {
        // Starts each case from a calm seat, as the increases would add up otherwise.
        behavior() = {};
        round().playersPlaying[0]->bet = stake;
        mood().addSteamy(loss);
        EXPECT_EQ(behavior().altIrritation, increase);
        // altIrritation keeps the full increase while irritation stops at 100: the bad beat gives
        // 195 and 100. This last case also leaves the 100 that the checks after the loop start
        // from.
        EXPECT_EQ(behavior().irritation, std::min(increase, 100.0));
    }
    EXPECT_THAT(getEmotionCollection(save()),
                FieldsAre(ElementsAre(0), ElementsAre(0), IsEmpty(), IsEmpty(), ElementsAre(0)));

    mood().reduceSteamy();
    // Five steps of 7 at full irritation, leaving 65; the call that proved right takes off 9.
    EXPECT_EQ(behavior().irritation, 100 - 5 * 7);
    behavior().irritation = 50;
    mood().calmAfterGoodCall();
    EXPECT_EQ(behavior().irritation, 50 - 3 * 3);

    SeatMood(save(), 2).addSteamy(Loss::BAD_BEAT);
    EXPECT_EQ(save().playerBehavior[2].irritation, 0);
}

TEST_F(Opponent, CatchesFireWithProfits) {
    const struct {
        double before;
        Chips profit;
        double after;
    } cases[] = {{0, 100, 26.4}, {30, 100, 69.4}, {0, 5000, 87}, {50, 0, 30}, {90, -90, 36}};
    for (const auto& [before, profit, after] : cases) {
        behavior().onFire = before;
        mood().checkOnFireChanges(profit);
        EXPECT_NEAR(behavior().onFire, after, 1e-9) << profit;
    }
}

TEST_F(Opponent, GetsNervousAtDearAndDoubtfulCalls) {
    player().chipAmount = 30;
    mood().checkNervousChanges(17, 4, 5.7);
    // (-10.8 + 55 + 22) * (75 + 20) / 100
    EXPECT_EQ(behavior().nervous, 63);
    mood().relax();
    EXPECT_EQ(behavior().nervous, 43);
}

using Moods = TableFixture;

TEST_F(Moods, AHandEndJudgesBadBeatsAndFoldedCards) {
    // Two cards go to each seat in turn: aces to seat 0, kings to seat 1, queen and ten to seat 2.
    // The last king on the board gives seat 1 three of a kind, so the aces lose after being ahead.
    start(makeGame({400, 100, 100, 100}), "Ac Ad Kc Kd Qc Td 4c 5d", "2c 7d 9h Js Ks");
    for (auto& behavior : save().playerBehavior)
        behavior.irritation = 30;
    act(3, FOLD);
    act(0, RAISE, 100);
    act(1, CALL, 96);
    act(2, FOLD);
    // Nobody left in the hand has a choice to make, so the remaining turns only run the board out.
    while (!round().finished)
        nextPlayer();

    const auto& emotions = view->result.emotionCollection;
    EXPECT_THAT(emotions.lucky, ElementsAre(1));
    EXPECT_THAT(emotions.tilt, ElementsAre(0));
    // Seat 2 threw a straight away; seat 3 did well to fold.
    EXPECT_THAT(emotions.didBigIrritationIncrease, ElementsAre(0, 2));
    // Both seats cool by 6 at the end of the hand. The lucky winner loses 9 more and ends at 15,
    // while the fold that proved right still costs seat 3 a gain of 2, ending at 26.
    EXPECT_EQ(save().playerBehavior[1].irritation, 30 - 6 - 9);
    EXPECT_EQ(save().playerBehavior[3].irritation, 30 - 6 + 2);

    nextHand();
    closeStreets();
    // The lists belong to one hand and must not carry over into the next result.
    EXPECT_THAT(view->result.emotionCollection.lucky, IsEmpty());
}

} // namespace
} // namespace boxcar::test
