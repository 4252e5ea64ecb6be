/*
 * Feeds the trophies with hand-made game events and checks which of them count. A test reports
 * events in the order of play, from the start of a game or hand through decisions to the result,
 * and then calls earned, which runs the check and collects the trophy ids from the notifications.
 * Trophies remember events between calls, so the cases of a loop also show that nothing is left
 * over from the case before.
 */
#include "ControlFixture.hpp"
#include "game/options/OptionsProxy.hpp"
#include "game/score/ScoreProxy.hpp"
#include "game/trophy/TrophyProxy.hpp"
#include "game/trophy/item/GameTrophies.hpp"
#include "game/trophy/item/HandTrophies.hpp"
#include "support/Arrange.hpp"

namespace boxcar::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum TrophyActionType;
using enum PokerGameTypes;
using Ids = std::vector<int>;

// The defaults describe a plain win without any all-in or bust, so endHand({}) is enough for a
// hand that just has to be won. Hands and moods are keyed by seat.
struct HandEnd {
    bool won = true;
    bool isUserAllIn = false;
    int allIns = 0;
    int busted = 0;
    std::map<int, CardHandType> hands;
    SeatStates moods;
};

class TrophyTest : public ControlFixture {
protected:
    static TrophyProxy& trophies() { return proxy<TrophyProxy>(); }

    template <class Param>
    static void feed(TrophyActionType action, const std::function<void(Param&)>& fill) {
        // The user's seat is filled in before the callback runs, so a test sets only the fields it
        // cares about.
        Param param;
        param.userSeatId = USER;
        fill(param);
        trophies().update(action, &param);
    }

    static void startGame(PokerGameTypes type, int players = 8, int town = TownId::EL_PASO) {
        feed<GameInfoParamVO>(GAME_INFO, [&](auto& game) {
            game.gameType = type;
            game.playerCount = players;
            game.townData = CityDefinitionDataVO{.id = town};
        });
    }

    static void endGame(int place, int chipsWon = 0) {
        feed<GameResultParamVO>(GAME_RESULT, [&](auto& result) {
            result.placeIn = place;
            result.finishData.chipsWonAmount = chipsWon;
        });
    }

    static void startHand(int bigBlindSeat = USER) {
        feed<RoundInfoParamVO>(ROUND_INFO, [&](auto& round) { round.roundData.bigBlindSeat = bigBlindSeat; });
    }

    static void deal(Street street, CardHandType usersHand = CardHandType::PAIR) {
        feed<HandTypeParamVO>(HAND_TYPE, [&](auto& hands) {
            hands.gameState = street;
            hands.playerHandTypeList[USER] = usersHand;
        });
    }

    static void decide(int seat, DecisionType action, bool isUserAllIn = false, int raise = 0, int othersChips = 0) {
        feed<PlayerActionParamVO>(PLAYER_ACTION, [&](auto& decision) {
            decision.decisionData = {seat, action};
            decision.userAllin = isUserAllIn;
            decision.raisedBet = raise;
            // The relevant bet and the user's stake are fixed, so a case varies only the raise and
            // the chips of the others. With 55 from the others the whole table bet is 45 + 55 =
            // 100.
            decision.relevantBet = 10;
            decision.userBet = 45;
            decision.totalTableBet = decision.userBet + othersChips;
        });
    }

    static void endHand(const HandEnd& end) {
        feed<RoundResultParamVO>(ROUND_RESULT, [&](auto& result) {
            result.winned = end.won;
            result.isUserAllIn = end.isUserAllIn;
            result.playersAllInAmount = end.allIns;
            result.bustedPlayerCount = end.busted;
            result.seatStates = end.moods;
            // The hand types are optional in the result, so they have to be created before they
            // can be filled, even when no hands are given.
            result.handTypeParam.emplace().userSeatId = USER;
            result.handTypeParam->playerHandTypeList = end.hands;
        });
    }

    // A win after a raise of 31 into 55 chips of the others, both just above what a bluff needs.
    static void bluff() {
        startHand();
        decide(USER, DecisionType::RAISE, false, 31, 55);
        endHand({});
    }

    /// The trophies that a check counts now.
    Ids earned() {
        // Earlier notifications are dropped, so the ids come from this check alone, in the order
        // in which it reports them.
        sent.clear();
        trophies().check();
        Ids ids;
        for (const auto& each : sent)
            if (const auto* progress = each.body.find<TrophyProgressParamVO>())
                ids.push_back(progress->trophyId);
        return ids;
    }
};

TEST_F(TrophyTest, ANewAccountGetsTheTableOnceAndKeepsItsProgress) {
    std::map<TrophyType, int> kinds;
    int id = 0;
    for (const auto& trophy : trophies().getAllTrophies()) {
        // The ids run from 1 without a gap, up to 17 + 16 + 5 = 38.
        EXPECT_EQ(trophy->id, ++id);
        ++kinds[trophy->type.value()];
    }
    EXPECT_EQ(kinds,
              (std::map<TrophyType, int>{{TrophyType::TROPHY, 17}, {TrophyType::MEDAL, 16}, {TrophyType::SPECIAL, 5}}));

    bluff();
    earned();
    sendNotification(SAVE_GAME);
    sendNotification(LOAD_GAME);
    // The rank survives saving and loading in the account's own trophy, while the shared table it
    // was made from stays at rank 0.
    EXPECT_EQ(trophies().getTrophyById(Bluffing::ID)->rank, 1);
    EXPECT_EQ(trophies().getTrophyById(1)->position, (Point{-30, 251}));
    EXPECT_EQ(TrophyProxy::getTrophyItemDic().at(Bluffing::ID)->rank, 0);

    const auto record = arrange(trophies().proxyData());
    // An entry without a matching trophy in the table must not stop the proxy from starting up
    // with this record.
    record->trophyItemDic[99] = std::make_shared<TrophyItemDataVO>(TrophyItemDataVO{.id = 99});
    trophies().init(record);
    EXPECT_THAT(earned(), IsEmpty()) << "an unknown trophy is not watched";
}

TEST_F(TrophyTest, ARiseInRankIsAnnouncedAndTheCountGoesOnPastTheTop) {
    const auto trophy = arrange(trophies().getTrophyById(Bluffing::ID));
    // The thresholds are out of order on purpose; the rank is the number of them that have been
    // reached. Counts 1 to 5 thus give the ranks 1, 1, 2, 3 and 3.
    trophy->progressValues = {3, 1, 4};
    Ids ranks, gains;
    for (int time = 0; time < 5; ++time) {
        bluff();
        earned();
        ranks.push_back(trophy->rank);
        gains.push_back(static_cast<int>(count(TROPHY_GAIN)));
    }
    EXPECT_THAT(ranks, ElementsAre(1, 1, 2, 3, 3));
    EXPECT_THAT(gains, ElementsAre(1, 0, 1, 1, 0));
    // Progress is measured against the highest threshold and does not stop there: 5 / 4 = 1.25.
    EXPECT_EQ(last<TrophyProgressParamVO>(SET_ACHIEVEMENT_DATA_FROM_TROPHY).progress, 1.25);
    EXPECT_EQ(proxy<ScoreProxy>().getScore(), 150);
    EXPECT_EQ(services->of(APIActionList::WON_AWARD).size(), 3u);
    // Three rises in rank still list the trophy only once as unseen.
    EXPECT_THAT(trophies().getUnseenTrophyList(), ElementsAre(Bluffing::ID));

    trophy->parametricRequirements = {0};
    for (const auto& expected : {Ids{Bluffing::ID}, Ids{}}) {
        bluff();
        EXPECT_EQ(earned(), expected) << "a trophy that meets its requirements is watched no longer";
    }
}

TEST_F(TrophyTest, ACheckWithoutGainEndsAfterAPauseUnlessTrophiesAreOff) {
    // Looks just before and just after the expected moment, so a pause that is too short fails as
    // well as one that is too long. The call to earned clears the list and starts the pause.
    const auto expectPause = [this](double seconds) {
        earned();
        wait(seconds - 0.1);
        EXPECT_EQ(count(POKER_TROPHIES_FINISHED), 0) << seconds;
        wait(0.2);
        EXPECT_EQ(count(POKER_TROPHIES_FINISHED), 1) << seconds;
    };
    expectPause(2.5);
    proxy<OptionsProxy>().setGameSpeed(PokerGameSpeed::SPEED3);
    expectPause(1.5);
    game().leaveTableNow();
    expectPause(0.3);

    trophies().disableTrophies();
    // This bluff happens while trophies are off, so it must not be credited after they are
    // switched on again.
    bluff();
    earned();
    wait(3);
    EXPECT_THAT(sent, IsEmpty());
    trophies().enableTrophies();
    EXPECT_THAT(earned(), IsEmpty());
}

TEST_F(TrophyTest, HandsAreJudgedByExactCounts) {
    using enum CardHandType;
    // The number of all-ins includes the user, so 2 stands for one opponent, and 5 fits none of
    // the three trophies. Busts work differently: 2 gives DareMore, while both 3 and 4 give
    // DareAll. A hand that is lost, or one without the user all in, earns nothing from these
    // counts.
    const std::pair<HandEnd, Ids> cases[] = {
        {{.isUserAllIn = true, .allIns = 2}, {AllInVs1::ID}},
        {{.isUserAllIn = true, .allIns = 3, .busted = 2}, {AllInVs2::ID, DareMore::ID}},
        {{.isUserAllIn = true, .allIns = 4, .busted = 3}, {BravePlayer::ID, AllInVs3::ID, DareAll::ID}},
        {{.isUserAllIn = true, .allIns = 5, .busted = 4}, {DareAll::ID}},
        {{.allIns = 2, .busted = 1}, {}},
        {{.won = false, .isUserAllIn = true, .allIns = 2, .busted = 3, .hands = {{0, PAIR}}}, {}},
        {{.hands = {{0, FLUSH}, {1, TWO_PAIR}, {USER, FULL_HOUSE}}}, {BeatenTwoPair::ID, BeatenFlush::ID}},
    };
    for (const auto& [end, expected] : cases) {
        startHand();
        endHand(end);
        EXPECT_EQ(earned(), expected) << "case " << &end - &cases[0].first;
    }
}

TEST_F(TrophyTest, AnAllInCountsForTheStreetOnWhichItFirstShows) {
    for (const bool won : {false, true}) {
        startHand();
        // The user is all in from the flop on, and the flag stays set on turn and river. Only the
        // flop's trophy may count, and only if the hand is won.
        for (const auto street : {Street::PREFLOP, Street::FLOP, Street::TURN, Street::RIVER}) {
            deal(street);
            decide(0, DecisionType::CALL, street != Street::PREFLOP);
        }
        endHand({.won = won});
        EXPECT_EQ(earned(), won ? Ids{AllInAfterFlop::ID} : Ids{});
    }
}

TEST_F(TrophyTest, AnOpponentsMoodCountsForTheNextHand) {
    using enum PokerPlayerStates;
    // The user's own ON_FIRE must never count, while seat 0's STEAMY has to wait for the next win.
    endHand({.moods = {{0, STEAMY}, {USER, ON_FIRE}}});
    EXPECT_THAT(earned(), IsEmpty());
    // This win pays for the mood left by the hand before, and its own two moods pay off in the one
    // after.
    endHand({.moods = {{0, STEAMY}, {1, ON_FIRE}}});
    EXPECT_THAT(earned(), ElementsAre(Boiler::ID));
    endHand({});
    EXPECT_THAT(earned(), ElementsAre(Boiler::ID, UnyieldingPlayer::ID));
    endHand({});
    EXPECT_THAT(earned(), IsEmpty());
}

TEST_F(TrophyTest, ABluffIsTheUsersBigRaiseIntoABigPotWithNothing) {
    using enum CardHandType;
    // The raise has to be above 30 and the chips of the others above 50, so 31 and 51 just pass
    // while 30 or 50 fail. The hand is shown after the raise and still decides: a pair is no
    // bluff.
    for (const auto& [seat, raise, othersChips, hand, isBluff] : {std::tuple{USER, 31, 51, HIGH_CARD, true},
                                                                  {USER, 30, 51, HIGH_CARD, false},
                                                                  {USER, 31, 50, HIGH_CARD, false},
                                                                  {USER, 31, 51, PAIR, false},
                                                                  {0, 31, 51, HIGH_CARD, false}}) {
        startHand();
        decide(seat, DecisionType::RAISE, false, raise, othersChips);
        deal(Street::RIVER, hand);
        // A later check by the user must not cancel the raise.
        decide(USER, DecisionType::CHECK);
        endHand({});
        EXPECT_EQ(earned(), isBluff ? Ids{Bluffing::ID} : Ids{}) << seat << ' ' << raise << ' ' << othersChips;
    }
}

TEST_F(TrophyTest, ABigLaydownAsksLessStakeOfABetterHand) {
    struct Case {
        Street street;
        std::vector<int> hand;
        int bet;
        bool isBig;
    };
    using enum Street;
    // The relevant bet is 10 throughout. Before the flop a 1 with a 10 needs 90 chips and 89 fall
    // short; on the flop a 2 with an 11 gets by with 80 and a 3 with 70. Where the hand is too
    // weak for its street, or there is none, even 500 chips do not help.
    const Case cases[] = {{PREFLOP, {1, 10}, 90, true}, {PREFLOP, {1, 10}, 89, false}, {PREFLOP, {1, 9}, 500, false},
                          {FLOP, {2, 11}, 80, true},    {FLOP, {2, 10}, 500, false},   {FLOP, {3, 2}, 70, true},
                          {TURN, {2, 10}, 90, true},    {TURN, {2, 10}, 80, false},    {RIVER, {2, 14}, 500, false},
                          {RIVER, {4, 5}, 80, true},    {RIVER, {}, 500, false}};
    for (const auto& each : cases) {
        feed<BigLaydownActionParamVO>(BIG_LAYDOWN, [&](auto& fold) {
            fold.gameState = each.street;
            fold.handIndex = each.hand;
            fold.userBet = each.bet;
            fold.relevantBet = 10;
        });
        // The fold is still credited after the next hand has begun.
        startHand();
        EXPECT_EQ(earned(), each.isBig ? Ids{BigLaydown::ID} : Ids{}) << "case " << &each - cases;
    }
}

TEST_F(TrophyTest, EachGameIsJudgedByItself) {
    struct Case {
        PokerGameTypes type;
        int players, town, place, chipsWon;
        Ids expected;
    };
    // 24 players are the least for a big tournament, and 23 give just the first place. Fourth
    // place counts only with chips won, be it a single one. A wild card tournament earns neither
    // of these, and a big asset has to be won, not merely played for.
    const Case cases[] = {
        {TOURNAMENT, 23, 0, 1, 0, {Tournament1stPlace::ID}},
        {TOURNAMENT, 24, 0, 4, 0, {}},
        {WILD_CARD_TOURNAMENT, 24, 0, 1, 0, {}},
        {TOURNAMENT, 24, 0, 1, 0, {Tournament1stPlace::ID, BigTournament::ID}},
        {TOURNAMENT, 8, 0, 4, 1, {Tournament4thPlace::ID}},
        {BIG_ASSET_GAME, 2, TownId::COAL_MINE, 2, 0, {}},
        {BIG_ASSET_GAME, 2, TownId::GOLD_MINE, 1, 0, {GoldMine::ID}},
    };
    for (const auto& [type, players, town, place, chipsWon, expected] : cases) {
        startGame(type, players, town);
        // Checked after the start and before the result, when only a win left over from the case
        // before could show up.
        EXPECT_THAT(earned(), IsEmpty()) << "an earlier win does not count";
        endGame(place, chipsWon);
        EXPECT_EQ(earned(), expected) << toText(type) << " of " << players << ", place " << place;
    }
}

TEST_F(TrophyTest, ACertificateWarnsOfAGameWithoutATownAndKeepsTheOneBefore) {
    startGame(BIG_ASSET_GAME, 2, TownId::OIL_FIELD);
    // The event carries no town. It is logged, and the oil field from the start stays the prize of
    // this game.
    feed<GameInfoParamVO>(GAME_INFO, [](auto&) {});
    EXPECT_TRUE(hasLogged("GameInfo is incomplete actionParamData:"));
    endGame(1);
    EXPECT_THAT(earned(), ElementsAre(OilField::ID));
}

TEST_F(TrophyTest, AComebackIsAWinAfterTheUserWasShort) {
    startGame(CASH_GAME);
    // Here it is an opponent who runs short, so the win that follows is no comeback.
    endHand({.won = false, .moods = {{0, PokerPlayerStates::NEED_CHIPS}}});
    endGame(1);
    EXPECT_THAT(earned(), IsEmpty());

    startGame(CASH_GAME);
    endHand({.won = false, .moods = {{USER, PokerPlayerStates::NEED_CHIPS}}});
    EXPECT_THAT(earned(), IsEmpty()) << "the win came first";
    endHand({.won = false});
    // The shortage is remembered through another lost hand, a game that ends in second place and
    // the start of a new one.
    endGame(2);
    startGame(CASH_GAME);
    endGame(1);
    EXPECT_THAT(earned(), ElementsAre(Comeback::ID));
}

TEST_F(TrophyTest, ARunOfBustsMustHitItsNumber) {
    for (const int lastBusts : {5, 4}) {
        startHand();
        // A new hand that is lost opens each pass, so the 26 busts of the first one must not carry
        // over into the second.
        endHand({.won = false});
        // The busts of consecutive wins add up: 5 + 8 + 8 + 5 = 26 jumps over the 25, while a
        // final 4 hits it exactly.
        for (const int busted : {5, 8, 8, lastBusts})
            endHand({.busted = busted});
        EXPECT_EQ(earned(), lastBusts == 4 ? Ids{Bust25::ID} : Ids{});
    }
}

TEST_F(TrophyTest, ATightPlayerLosesNoChipForTenHands) {
    // Seat 0 raises in each hand, so the user has to pay to stay in; folding costs nothing unless
    // the user is the big blind.
    const auto play = [](int hands, int bigBlindSeat, DecisionType action, bool won) {
        for (int hand = 0; hand < hands; ++hand) {
            startHand(bigBlindSeat);
            decide(0, DecisionType::RAISE);
            decide(USER, action);
            endHand({.won = won});
        }
    };
    // Nine free folds are followed by a tenth hand that decides. Folding the big blind or losing a
    // call costs chips and breaks the run, whereas a call that wins completes it.
    for (const auto& [bigBlindSeat, action, won] :
         {std::tuple{USER, DecisionType::FOLD, false}, {1, DecisionType::CALL, false}, {1, DecisionType::CALL, true}}) {
        play(9, 1, DecisionType::FOLD, false);
        play(1, bigBlindSeat, action, won);
        EXPECT_EQ(earned(), won ? Ids{TightPlayer::ID} : Ids{});
    }
}

} // namespace
} // namespace boxcar::test
