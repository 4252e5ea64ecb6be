/*
 * Plays finished hands, bets and decisions through the poker view of a running lesson and checks
 * what it sends out and what it adds to the score. The round tests fill in a HandResult by hand
 * and pass it to show(), so the outcome comes from the lists in that result and not from play. The
 * scoring tests also change the cards of the current round first, because the points depend on
 * them. Score, sent notifications and reports outlive one call, so the tests clear them or compare
 * before and after.
 */
#include "ControlFixture.hpp"
#include "game/pokergame/ai/AIViewProxy.hpp"
#include "game/score/ScoreProxy.hpp"
#include "game/util/MainModel.hpp"
#include "support/Arrange.hpp"

namespace boxcar::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using enum PokerPlayerStates;

class ViewBridgeTest : public ControlFixture {
protected:
    // The start of the lesson sends notifications of its own. They are cleared here, so that
    // takeSent() gives what the test itself caused.
    ViewBridgeTest() {
        startLesson(ACES);
        sent.clear();
    }

    // Reads the answer straight after the call, so showWinner has to send ROUND_COMPLETED before
    // it returns.
    PokerRoundCompleteDataVO show(const poker::HandResult& result) {
        game().getPokerView().showWinner(result);
        return last<PokerRoundCompleteDataVO>(ROUND_COMPLETED);
    }
};

TEST_F(ViewBridgeTest, ASeatShowsItsWeightiestMood) {
    // Seat n is in the first n + 1 lists.
    const auto from = [](int first) {
        // from(5) gives 5, 6, 7. A later start therefore leaves fewer seats in a list and marks a
        // weightier mood.
        std::vector<int> seats;
        for (int seat = first; seat < 8; ++seat)
            seats.push_back(seat);
        return seats;
    };
    // From lightest to weightiest: steamy, tilt, low stack, high stack, lucky, on fire,
    // irritation, leaver. Seat 2 is steamy, tilted and low, and shows NEED_CHIPS; seat 7 is in all
    // eight lists and shows BUSTED.
    const auto moods = show({.leavers = {{.position = 7}},
                             .stackCollection = {.low = from(2), .high = from(3)},
                             .emotionCollection = {.tilt = from(1),
                                                   .steamy = from(0),
                                                   .onFire = from(5),
                                                   .lucky = from(4),
                                                   .didBigIrritationIncrease = from(6)}})
                           .seatStates;
    EXPECT_THAT(moods,
                ElementsAre(Pair(0, STEAMY), Pair(1, TILT), Pair(2, NEED_CHIPS), Pair(3, BIG_STACK_BULLY),
                            Pair(4, LUCKY), Pair(5, ON_FIRE), Pair(6, DID_BIG_IRRITATION_INCREASE), Pair(7, BUSTED)));
}

TEST_F(ViewBridgeTest, ABigStackIsNotAnnouncedTwiceRunning) {
    const poker::HandResult big{.stackCollection = {.high = {1}}};
    auto bigAndLucky = big;
    bigAndLucky.emotionCollection.lucky = {1};

    // The second identical result shows nothing for seat 1. The lucky round between shows another
    // mood, and after it the big stack is news again.
    EXPECT_THAT(show(big).seatStates, ElementsAre(Pair(1, BIG_STACK_BULLY)));
    EXPECT_THAT(show(big).seatStates, IsEmpty());
    EXPECT_THAT(show(bigAndLucky).seatStates, ElementsAre(Pair(1, LUCKY)));
    EXPECT_THAT(show(big).seatStates, ElementsAre(Pair(1, BIG_STACK_BULLY)));
}

TEST_F(ViewBridgeTest, OnlyTheLastWinnerScoresByHandAndByBusts) {
    // The points are those of the hand plus those of the busts: a flush with two busts gives 15 +
    // 50 = 65. Eight busts add nothing to the 1000 of a royal flush. In a split the last seat
    // listed takes the points, yet the user's win is reported either way. Being paid without being
    // among the best hands brings neither points nor a report.
    struct Case {
        const char* what;
        std::vector<int> paid, best;
        const char* hole;
        const char* board;
        std::size_t busted;
        int points;
        bool countsAsWin;
    };
    const Case cases[] = {
        {"a pair before the flop", {USER}, {USER}, "As Ah", "", 0, 1, true},
        {"a flush that busts two", {USER}, {USER}, "As 9s", "2s 5s Js", 2, 65, true},
        {"a high card that busts one", {USER}, {USER}, "As 9h", "2s 5s Js", 1, 10, true},
        {"a five-high straight", {USER}, {USER}, "As 2h", "3s 4d 5c", 0, 10, true},
        {"more busts than the table has points for", {USER}, {USER}, "As Ks", "Qs Js Ts", 8, 1000, true},
        {"a split with a lower seat", {1, USER}, {1, USER}, "As Ah", "", 0, 1, true},
        {"a split with a higher seat", {USER, 3}, {USER, 3}, "As Ah", "", 0, 0, true},
        {"only an uncalled bet back", {1, USER}, {1}, "As Ah", "", 1, 0, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        auto hand = std::make_shared<PokerRoundDataVO>(MainModel::throwObj(*game().getRoundData()));
        hand->playerCardList[USER] = {cards(each.hole)[0], cards(each.hole)[1]};
        hand->dealerCardList = cards(each.board);
        game().startRound(hand);
        // The leavers are default-made, as the points depend on how many there are.
        poker::HandResult result{.leavers = std::vector<poker::Leaver>(each.busted), .mainWinners = each.best};
        for (const int seat : each.paid)
            result.payees.push_back({.id = seat});
        // The score runs on from case to case, so each case is judged by its difference.
        const int before = proxy<ScoreProxy>().getScore();
        services->reports.clear();

        // show() runs inside this check, so the score and the reports have to be read after it.
        EXPECT_EQ(show(result).chipGainedPlayerList.size(), each.paid.size());
        EXPECT_EQ(proxy<ScoreProxy>().getScore() - before, each.points);
        EXPECT_EQ(services->of(APIActionList::PPA_EVENT).size(), each.countsAsWin ? 1u : 0u);
    }
}

TEST_F(ViewBridgeTest, EachKindOfHandAndEachCountOfBustsWonBringsItsPoints) {
    // Changes the cards of the current round in place and starts no new one, unlike the cases
    // above.
    const auto scoreOf = [&](const char* hole, const char* board, std::size_t busted) {
        const auto round = arrange(game().getRoundData());
        round->playerCardList[USER] = {cards(hole)[0], cards(hole)[1]};
        round->dealerCardList = cards(board);
        poker::HandResult result{.leavers = std::vector<poker::Leaver>(busted), .mainWinners = {USER}};
        result.payees.push_back({.id = USER});
        const int before = proxy<ScoreProxy>().getScore();
        show(result);
        return proxy<ScoreProxy>().getScore() - before;
    };
    const struct {
        const char* kind;
        const char* hole;
        const char* board;
        int points;
    } hands[] = {
        {"high card", "As 9h", "2c 5d Jc", 0},        {"one pair", "As Ah", "", 1},
        {"two pairs", "As Ah", "Kc Kd 2s", 2},        {"three of a kind", "As Ah", "Ac 7d 2s", 5},
        {"straight", "9s Th", "Jc Qd Ks", 10},        {"flush", "As 9s", "2s 5s Js", 15},
        {"full house", "As Ah", "Ac Kd Ks", 25},      {"four of a kind", "As Ah", "Ac Ad 2s", 50},
        {"straight flush", "9s Ts", "Js Qs Ks", 500}, {"royal flush", "As Ks", "Qs Js Ts", 1000},
    };
    for (const auto& [kind, hole, board, points] : hands)
        EXPECT_EQ(scoreOf(hole, board, 0), points) << kind;

    // The index is the number of busts: two bring 50, seven bring 2500, and eight lie past the
    // scale and bring 0.
    const int bustPoints[] = {0, 10, 50, 100, 250, 500, 750, 2500, 0};
    // The hand is a high card, worth 0, so the whole difference comes from the busts.
    for (std::size_t busted = 0; busted < std::size(bustPoints); ++busted)
        EXPECT_EQ(scoreOf("As 9h", "2c 5d Jc", busted), bustPoints[busted]) << busted << " busted";
}

TEST_F(ViewBridgeTest, EveryRequestToTheUserIsSavedAMomentLaterUnlessTheRoomIsLeft) {
    auto& bridge = game().getPokerView();
    bridge.askUsersAction({.chipsRequired = 8, .minimalBet = 16});
    // Counted from the first request, the second comes at 0.15 s. One save is there at 0.25 s and
    // two at 0.4 s, so each request keeps its own delay and a later one does not restart it.
    runTableClock(0.15);
    bridge.askUsersAction({.minimalBet = 8});
    EXPECT_EQ(count(SAVE_GAME), 0);
    runTableClock(0.1);
    EXPECT_EQ(count(SAVE_GAME), 1);
    runTableClock(0.15);
    EXPECT_EQ(count(SAVE_GAME), 2);

    bridge.askUsersAction({.minimalBet = 8});
    // The purge takes the waiting save with it, so a whole second later the count is still 2.
    PokerJuggler::instance().doPurge();
    runTableClock(1);
    EXPECT_EQ(count(SAVE_GAME), 2);
}

TEST_F(ViewBridgeTest, ADecisionIsFollowedByTheChipsAndDroppedForAnEmptySeat) {
    game().getPokerView().showPlayersDecisionRequest(7, DecisionType::CALL, 8, {}, DecisionType::CALL);
    EXPECT_THAT(takeSent(), IsEmpty());
    // The last two arguments differ on purpose of the check: RAISE must arrive as the action and
    // BET as the table word, without either being derived from the other.
    game().getPokerView().showPlayersDecisionRequest(3, DecisionType::RAISE, 8, {}, DecisionType::BET);
    EXPECT_EQ(last<DecisionDataVO>(PLAYER_MADE_DECISION).action, DecisionType::RAISE);
    EXPECT_EQ(last<DecisionDataVO>(PLAYER_MADE_DECISION).tableWord, DecisionType::BET) << "the engine's word, as it is";
    EXPECT_THAT(takeSent(), ElementsAre(PLAYER_MADE_DECISION, UPDATE_POKER_CHIPS));
}

} // namespace
} // namespace boxcar::test
