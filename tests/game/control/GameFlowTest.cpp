/*
 * Plays whole poker games through notifications and checks the messages, table state, purse and
 * saves that result. Most tests start from a scripted lesson in which the user sits in seat 2 with
 * 100 chips against four regulars with 200 each, so pots and ranks can be worked out by hand. A
 * hand advances through act and dealNextStreet, and REPORT_VIEW_FINISH leads from a completed hand
 * to the next one or to the end of the game. The list of sent notifications is shared by all
 * checks of a test: takeSent empties it, while count and last only read it, so the order of
 * reading and clearing matters.
 */
#include "ControlFixture.hpp"
#include "game/StatusInfo.hpp"
#include "game/api/PokerDetailsParamVO.hpp"
#include "game/currency/CurrencyProxy.hpp"
#include "game/player/PlayerProxy.hpp"
#include "game/pokergame/PokerGameMessageData.hpp"
#include "game/pokergame/ai/PokerTableStateDataVO.hpp"
#include "game/pokergame/game/PokerGameSaveDataVO.hpp"
#include "game/score/ScoreProxy.hpp"
#include "game/screen/ScreenProxy.hpp"
#include "game/sound/SoundManagerDataVO.hpp"
#include "game/util/MainModel.hpp"
#include "lang/LanguageManager.hpp"

namespace boxcar::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using enum DecisionType;

class GameFlowTest : public ControlFixture {
protected:
    /// Seat 3 opens, the user calls, and the others fold.
    void playHeadsUp(Chips raise) {
        act(3, RAISE, raise);
        for (const int seat : {4, 0, 1})
            act(seat, FOLD);
        // The user is the big blind and already has 8 chips in, so a raise to 30 costs 22 more;
        // raise must therefore not be below 8.
        act(USER, CALL, raise - 8);
    }

    void dealToShowdown() {
        // Flop, turn, river and showdown take one step each, so four steps complete a hand that is
        // still before the flop.
        for (int street = 0; street < 4; ++street)
            dealNextStreet();
    }

    /// The lessons' table as a game that costs its buy-in and two wild cards, with further players if asked.
    void createScenarioGame(PokerGameTypes type, int extraPlayers = 0) {
        // The lesson is created only to have a table to copy. The changes below go into that copy,
        // and take effect when the second creation replaces the lesson with it.
        sendNotification(CREATE_TUTORIAL_GAME, ACES);
        auto scenario = MainModel::throwObj(*game().getPokerGameData());
        scenario.type = type;
        scenario.buyInWildCard = 2;
        for (int index = 0; index < extraPlayers; ++index) {
            scenario.participatingPeople.push_back(proxy<PlayerProxy>().getPlayerById(index));
            scenario.participatingPeople.back()->chipAmount = 300;
            // The total is a field of its own and has to grow with the list of participants.
            ++scenario.totalPlayer;
        }
        sendNotification(CREATE_POKER_GAME, scenario);
    }

    // Cash comes first and wild cards second; the tests that compare purses rely on this order.
    static std::pair<int, int> purse() {
        return {proxy<CurrencyProxy>().getTotalCash(), proxy<CurrencyProxy>().getTotalWildCard()};
    }
};

// Between creation and start a game has seats and stacks, but no cards, ranks or last hand.
// Updating the chips or reporting a crash at this stage has to leave both the game and the purse
// as they are.
TEST_F(GameFlowTest, ALessonSeatsTheRegularsForFreeAndWaitsToBeStarted) {
    const auto purseBefore = purse();
    sendNotification(CREATE_TUTORIAL_GAME, ACES);

    EXPECT_THAT(takeSent(), ElementsAre(CREATE_TUTORIAL_GAME, CREATE_POKER_GAME));
    EXPECT_THAT(bySeat(&PlayerDataVO::id), ElementsAre(45, 51, -1, 52, 44));
    EXPECT_THAT(bySeat(&PlayerDataVO::seat), ElementsAre(0, 1, 2, 3, 4));
    EXPECT_THAT(bySeat(&PlayerDataVO::chipAmount), ElementsAre(200, 200, 100, 200, 200));
    // Seat 5 is the dealer's: it counts towards the capacity of 6, yet no player is found in it.
    EXPECT_EQ(game().getDealerData()->seat, 5);
    EXPECT_EQ(game().getPlayerFromSeat(5), nullptr);
    EXPECT_EQ(game().getPokerGameData()->tableData.capacity, 6);
    EXPECT_TRUE(game().getPokerGameData()->allCardsAreOpen);
    EXPECT_FALSE(game().getPlayerCardDataExists());
    EXPECT_FALSE(game().getLastPlayedHand());
    // Asking for cards before the deal gives an empty hand and a log entry rather than a failure.
    EXPECT_EQ(game().getPlayerCardsBySeatId(USER), PokerPlayerCards());
    EXPECT_TRUE(hasLogged("getPlayerCardsBySeatId #2 missing playercards."));

    sendNotification(UPDATE_POKER_CHIPS);
    sendNotification(HANDLE_POKER_GAME_CRASH);
    EXPECT_THAT(bySeat(&PlayerDataVO::rank), testing::Each(0));
    EXPECT_EQ(purse(), purseBefore);
    EXPECT_NE(game().getPokerGameData(), nullptr);
}

TEST_F(GameFlowTest, StartingDealsTheFirstHandAndHandsTheAnswerToTheLesson) {
    // Set by hand, so that the check at the end can tell that the flag is gone once the game has
    // started.
    StatusInfo::instance().POKER_TUTORIAL_IS_ACTIVE = true;
    sendNotification(CREATE_TUTORIAL_GAME, ACES);
    sent.clear();
    sendNotification(START_POKER_GAME);
    answer();

    // ElementsAre compares the complete list, so the notices about the active player have to go
    // before the order of the others can be checked.
    std::erase_if(sent,
                  [](const auto& each) { return each.name == SHOW_ACTIVE_PLAYER || each.name == HIDE_ACTIVE_PLAYER; });
    EXPECT_THAT(takeSent(), ElementsAre(START_POKER_GAME, ROUND_STARTED, UPDATE_POKER_CHIPS, TROPHY_ACTION_ROUND_INFO,
                                        TROPHY_ACTION_HAND_TYPE, UPDATE_POKER_CHIPS, TROPHY_ACTION_GAME_INFO,
                                        REPORT_VIEW_FINISH, PENDING_NEXT_PLAYER_DECISION));
    const auto& round = *game().getRoundData();
    // Seat 0 deals, so the blinds fall to seats 1 and 2, and seat 3 is the first to decide.
    EXPECT_EQ(std::tie(round.playerDealing, round.smallBlindSeat, round.bigBlindSeat, round.playerId),
              std::tuple(0, 1, 2, 3));
    EXPECT_EQ(std::tie(round.roundNumber, round.smallBlindBet, round.bigBlindBet), std::tuple(1, 4, 8));
    EXPECT_EQ(round.playerCardList.at(3).secondCard, cards("Kh")[0]);
    // The blinds leave 200 - 4 = 196 and 100 - 8 = 92. Seat 1 still ranks with 196 + 4 = 200
    // chips, level with seats 0, 3 and 4, and comes second by its seat number.
    EXPECT_THAT(bySeat(&PlayerDataVO::chipAmount), ElementsAre(200, 196, 92, 200, 200));
    EXPECT_THAT(bySeat(&PlayerDataVO::rank), ElementsAre(1, 2, 5, 3, 4)) << "stakes count, and ties go by seat";

    ASSERT_EQ(services->of(APIActionList::POKER_STARTED).size(), 1u);
    EXPECT_EQ(services->of(APIActionList::POKER_STARTED)[0].as<PokerDetailsParamVO>().cityName, "El Paso");
    EXPECT_FALSE(StatusInfo::instance().POKER_TUTORIAL_IS_ACTIVE);
    EXPECT_TRUE(PokerJuggler::instance().pokerIsActive());
}

// Follows one hand from the opening raise to the stored record. The pot is 30 + 30 from the two
// players and 4 from the folded small blind, 64 in all.
TEST_F(GameFlowTest, AScriptedHandIsPlayedPaidScoredAndRemembered) {
    startLesson(ACES);
    playHeadsUp(30);
    // 22 is the raise to 30 less the big blind of 8, whereas the bet at the user's seat further
    // down is the whole 30.
    EXPECT_EQ(game().getCurrentGameRaisedBet(), 22);
    EXPECT_EQ(game().getCurrentGameTotalTableBet(), 64);
    EXPECT_EQ(game().getCurrentGameUserBetAtSeat(USER), 30);
    EXPECT_EQ(game().getUserChipAmount(), 70);
    using enum PlayerState;
    EXPECT_THAT(bySeat(&PlayerDataVO::state), ElementsAre(FOLDED, FOLDED, PLAYING, PLAYING, FOLDED));

    dealNextStreet();
    EXPECT_EQ(game().getRoundData()->dealerCardList, cards("Ad 7c 2d"));
    EXPECT_EQ(game().getCurrentGameState(), Street::FLOP);
    // The user's two aces and the ace on the flop make three of a kind, which shows up in the
    // index as 3 and 14.
    EXPECT_THAT(game().getCurrentGameHandIndex(), testing::IsSupersetOf({3, 14}));
    // A call that costs nothing is passed on as a check.
    act(USER, CALL, 0);
    EXPECT_EQ(last<DecisionDataVO>(PLAYER_MADE_DECISION).action, CHECK);
    EXPECT_TRUE(last<DecisionDataVO>(PLAYER_MADE_DECISION).fromAI);
    // The flop is already out, so three steps remain: turn, river and showdown.
    for (int street = 0; street < 3; ++street)
        dealNextStreet();

    const auto result = last<PokerRoundCompleteDataVO>(ROUND_COMPLETED);
    ASSERT_EQ(result.winnerList.size(), 1u);
    const auto& winner = result.winnerList[0];
    // The gain of 64 is the full pot with the user's own 30 in it. The stored hand below keeps the
    // net win instead, 64 - 30 = 34.
    EXPECT_EQ(std::tie(winner.seatId, winner.chipGainedPlayerList, winner.bettedChipAmount), std::tuple(USER, 64, 30));
    EXPECT_THAT(winner.foundHandCards, testing::UnorderedElementsAreArray(cards("As Ah Ad")));
    EXPECT_EQ(proxy<ScoreProxy>().getScore(), 5);
    EXPECT_EQ(services->of(APIActionList::PPA_EVENT).size(), 1u);

    const auto lastHand = game().getLastPlayedHand().value();
    EXPECT_EQ(lastHand.cards, cards("Ad 7c 2d 9s 4h"));
    ASSERT_EQ(lastHand.players.size(), 2u);
    const auto &first = lastHand.players[0], &second = lastHand.players[1];
    EXPECT_EQ(std::tie(first.playerId, first.rank, first.cashWon, first.foundCardAmount), std::tuple(USER, 1, 34, 3));
    EXPECT_EQ(std::tie(first.playerType, second.playerType), std::tuple(PlayerType::USER, PlayerType::OPPONENT));
    EXPECT_EQ(second.cardArray, cards("Ks Kh"));
    EXPECT_EQ(second.handArray.size(), 5u);

    sendNotification(REPORT_VIEW_FINISH, poker::ViewReport::WINNER);
    EXPECT_EQ(game().getRoundData()->roundNumber, 2) << "this answer reaches the engine in a lesson too";
    EXPECT_THAT(game().getRoundData()->dealerCardList, IsEmpty());
}

// When the others fold, the user wins without a showdown and is asked whether to reveal the cards.
// Either answer completes the round, and only showCardList differs. No winning hand is found in
// either case, because the round ends before the flop.
TEST_F(GameFlowTest, AnUncontestedWinnerChoosesWhetherToShow) {
    for (const bool show : {true, false}) {
        startLesson(ACES);
        for (const int seat : {3, 4, 0})
            act(seat, FOLD);
        // Switched off just before the last fold, which is the one that leads to the question.
        game().letLessonDecide(false);
        act(1, FOLD);
        ASSERT_EQ(count(ASK_SHOW_HIDE_CARDS), 1);

        game().showHideCardsResult(show);
        const auto result = last<PokerRoundCompleteDataVO>(ROUND_COMPLETED);
        EXPECT_EQ(result.showCardList, show ? std::vector{USER} : std::vector<int>());
        EXPECT_THAT(result.winnerList.at(0).foundHandCards, IsEmpty());
        // The count of questions has to start from zero in the second pass.
        sent.clear();
    }
}

TEST_F(GameFlowTest, ABustedUserRanksLastAndStillCompletesTheLesson) {
    startLesson(KINGS);
    // A raise to 100 takes the user's whole stack, 8 as the blind and 92 with the call.
    playHeadsUp(100);
    EXPECT_TRUE(game().getCurrentGameIsUserAllIn());
    dealToShowdown();
    const auto result = last<PokerRoundCompleteDataVO>(ROUND_COMPLETED);
    // One list holds seats and the other player ids; the user is seat 2 in the first and id -1 in
    // the second.
    EXPECT_THAT(result.leaverList, ElementsAre(USER));
    EXPECT_THAT(result.leaverIdList, ElementsAre(-1));
    EXPECT_TRUE(game().checkUserIsBusted());
    EXPECT_EQ(proxy<ScoreProxy>().getScore(), 0);
    EXPECT_THAT(services->of(APIActionList::PPA_EVENT), IsEmpty());

    sent.clear();
    sendNotification(REPORT_VIEW_FINISH, poker::ViewReport::WINNER);
    // With the user out of chips, the report ends the game instead of starting another hand. The
    // message is still the green one, since going broke does not make a lesson a lost game.
    EXPECT_EQ(count(ROUND_STARTED), 0);
    EXPECT_EQ(count(FINISH_POKER_GAME), 1);
    EXPECT_EQ(game().getUserData()->rank, 5);
    EXPECT_EQ(last<PokerGameMessageData>(SHOW_POKER_GAME_MESSAGE).color, PokerGameMessageData::GREEN);
}

TEST_F(GameFlowTest, FinishingShowsTheMessageForTheLessonOnceTheTrophiesAreDone) {
    startLesson(ACES);
    sent.clear();
    // Without a finished game to report, the request sets off nothing further.
    sendNotification(SHOW_POKER_FINISH_MESSAGE);
    EXPECT_THAT(takeSent(), ElementsAre(SHOW_POKER_FINISH_MESSAGE)) << "there is no result yet";

    sendNotification(FINISH_POKER_GAME);
    // Message and sound have to be read before takeSent below empties the list.
    EXPECT_EQ(last<PokerGameMessageData>(SHOW_POKER_GAME_MESSAGE).message, translate("completeTutorialMessage"));
    EXPECT_EQ(last<SoundManagerDataVO>(PLAY_EFFECT).soundName, SoundNames::PLAYER_WIN);
    EXPECT_THAT(takeSent(),
                ElementsAre(FINISH_POKER_GAME, FINISH_TUTORIAL_GAME, POKER_TROPHIES_FINISHED, SHOW_POKER_FINISH_MESSAGE,
                            SHOW_POKER_GAME_MESSAGE, PLAY_EFFECT, CLOSE_POKER_SCREEN));
    EXPECT_FALSE(PokerJuggler::instance().pokerIsActive());

    // Only isLost changes in this copy of the result, so the red message and the losing sound must
    // depend on that field alone.
    auto lost = *game().getFinishedPokerData();
    lost.isLost = true;
    game().setFinishedPokerData(lost);
    sendNotification(SHOW_POKER_FINISH_MESSAGE);
    EXPECT_EQ(last<PokerGameMessageData>(SHOW_POKER_GAME_MESSAGE).color, PokerGameMessageData::RED);
    EXPECT_EQ(last<SoundManagerDataVO>(PLAY_EFFECT).soundName, SoundNames::PLAYER_LOSE);

    sendNotification(CREATE_TUTORIAL_GAME, ACES);
    EXPECT_FALSE(game().getFinishedPokerData());
}

TEST_F(GameFlowTest, FoldAndSkipPlaysTheHandOutAtOnceAndOnlyThatHand) {
    startLesson(ACES);
    // Three seats pay 8 and the small blind adds 4 to its 4, so all stakes are level when the turn
    // comes to the user.
    for (const int seat : {3, 4, 0})
        act(seat, CALL, 8);
    act(1, CALL, 4);
    game().letLessonDecide(false);

    sendNotification(FOLD_AND_SKIP);
    sendNotification(PROCESS_USER_ACTION, ProcessUserActionParamVO{FOLD, 0, USER});
    answer();
    EXPECT_EQ(count(TROPHY_ACTION_CHECK_FOR_BIG_LAYDOWN), 1);
    EXPECT_EQ(count(ROUND_COMPLETED), 1) << "no time has passed";

    sent.clear();
    sendNotification(REPORT_VIEW_FINISH, poker::ViewReport::WINNER);
    answer();
    EXPECT_EQ(count(PLAYER_MADE_DECISION), 0) << "the first opponent thinks again";
    // The next decision arrives only as the table clock runs, which shows that the skip ended with
    // its hand.
    playUntil(PLAYER_MADE_DECISION);
}

TEST_F(GameFlowTest, LeavingAfterTheHandEndsThisGameAndNotTheNext) {
    sendNotification(LEAVE_TABLE_NOW);
    EXPECT_EQ(count(FINISH_POKER_GAME), 0) << "there is no table to leave";

    startLesson(ACES);
    proxy<TutorialProxy>().activateTutorial(ACES);
    // The request is made before the hand is played, but takes effect only when the winner's
    // report is answered; the round number then stays at 1.
    sendNotification(LEAVE_TABLE_WHEN_ROUND_IS_OVER);
    playHeadsUp(90);
    dealToShowdown();
    sent.clear();
    sendNotification(REPORT_VIEW_FINISH, poker::ViewReport::WINNER);
    EXPECT_EQ(count(FINISH_TUTORIAL), 1);
    EXPECT_EQ(count(FINISH_POKER_GAME), 1);
    EXPECT_EQ(game().getRoundData()->roundNumber, 1);
    // The user wins a pot of 90 + 90 + 4 = 184 and holds 194 chips, more than the 110 of seat 3.
    // By stack that would be fourth place, but leaving puts the user last.
    EXPECT_EQ(game().getUserData()->rank, 5) << "whatever the stack";

    sent.clear();
    startLesson(ACES);
    EXPECT_EQ(count(LEAVE_TABLE_NOW), 0);
    EXPECT_FALSE(state().userJustDecidedToLeaveTheTableNow);
    EXPECT_THAT(bySeat(&PlayerDataVO::chipAmount), ElementsAre(200, 196, 92, 200, 200));
}

TEST_F(GameFlowTest, TheNextLessonSilencesTheOldEngineAndAReloadDoesNotDisturbTheHand) {
    startLesson(ACES);
    sendNotification(PROCESS_USER_ACTION, ProcessUserActionParamVO{RAISE, 50, 3});
    // A weak pointer does not keep the engine alive, so it expires only if nothing else holds on
    // to the old one. The raise just sent is still waiting in that engine when the next lesson
    // starts.
    const auto oldEngine = game().getPokerModel().weak_from_this();
    startLesson(KINGS);
    runTableClock(60);
    EXPECT_TRUE(oldEngine.expired());
    EXPECT_EQ(count(PLAYER_MADE_DECISION), 0);

    sendNotification(LOAD_GAME);
    // The rest of the test has a meaning only if loading has really set the profile's player apart
    // from the user at the table.
    ASSERT_NE(proxy<PlayerProxy>().getCurrentPlayer(), game().getUserGameData());
    playHeadsUp(30);
    EXPECT_EQ(game().getPlayerFromSeat(USER)->chipAmount, 70);
    EXPECT_FALSE(game().checkUserIsBusted());
}

TEST_F(GameFlowTest, FreeGamesRunToTheirEndAndKeepEveryChip) {
    for (int games = 0; games < 5; ++games) {
        startLesson(SHUFFLED);
        game().letLessonDecide(false);
        room->answers.push_back(poker::ViewReport::NEXT_PLAYER);
        // The limit on turns keeps a game that never finishes from hanging the test; the assertion
        // after the loop tells the two endings apart.
        for (int turn = 0; turn < 5000 && !game().getFinishedPokerData(); ++turn) {
            sent.clear();
            runTableClock(5);
            answer();
            if (count(ASKED_USER_ACTION) > 0)
                sendNotification(PROCESS_USER_ACTION,
                                 ProcessUserActionParamVO{ALL_IN, game().getUserChipAmount(), USER});
            if (count(ASK_SHOW_HIDE_CARDS) > 0)
                game().showHideCardsResult(true);
            if (count(ROUND_COMPLETED) > 0)
                room->answers.push_back(poker::ViewReport::WINNER);
            // The sum is taken only in a turn that starts a hand and does not also complete one.
            // It is 4 * 200 + 100 = 900 and includes the chips already staked as blinds, while
            // players who went broke have no filled seat and nothing to add.
            if (count(ROUND_STARTED) > 0 && count(ROUND_COMPLETED) == 0) {
                Chips total = 0;
                for (const int seat : game().getRoundData()->filledSeats)
                    total += game().getPlayerFromSeat(seat)->totalChips();
                ASSERT_EQ(total, 900);
            }
        }
        ASSERT_TRUE(game().getFinishedPokerData());
    }
    EXPECT_FALSE(hasLogged("ERROR"));
}

TEST_F(GameFlowTest, ACrashRefundsTheBuyInOnceAndDropsTheGameWithItsSave) {
    const auto [cash, wildCards] = purse();
    createScenarioGame(PokerGameTypes::CASH_GAME);
    sendNotification(START_POKER_GAME);
    // The price is charged at the start: 200 in cash and two wild cards.
    EXPECT_EQ(purse(), std::pair(cash - 200, wildCards - 2));
    sendNotification(SAVE_GAME);

    sendNotification(HANDLE_POKER_GAME_CRASH);
    // The second report finds no game any more and must not pay the refund again. Loading
    // afterwards must not bring the game back either, although it was saved before the crash.
    sendNotification(HANDLE_POKER_GAME_CRASH);
    sendNotification(LOAD_GAME);
    EXPECT_EQ(purse(), std::pair(cash, wildCards));
    EXPECT_EQ(game().getPokerGameData(), nullptr);
    EXPECT_EQ(game().getPokerGameSaveData(), nullptr);
    EXPECT_EQ(proxy<ScreenProxy>().getPrevScreenName(), ScreenNames::POKER_ROOM);
}

TEST_F(GameFlowTest, OnlyAScenarioGameIsSavedAndItComesBackWithTheStreetsCallers) {
    createScenarioGame(PokerGameTypes::CASH_GAME);
    sendNotification(START_POKER_GAME);
    answer();
    act(3, CALL, 8);
    act(4, CALL, 8);
    act(0, FOLD);
    act(1, FOLD);
    dealNextStreet();
    act(USER, BET, 8);
    act(3, CALL, 8);
    // The save falls in the middle of the flop: the user has bet, seat 3 has called and seat 4 has
    // yet to decide.
    sendNotification(SAVE_GAME);
    sendNotification(CLEAR_CURRENT_POKER_GAME);
    sendNotification(LOAD_GAME);

    const auto save = game().getPokerGameSaveData();
    ASSERT_NE(save, nullptr);
    // The game and an engine built from the save have to be in place before the start, which then
    // restores the table instead of dealing a new hand.
    game().setCurrentGame(save->currentGameData);
    game().initPokerModel(save);
    sendNotification(START_POKER_GAME);
    const auto table = last<PokerTableStateDataVO>(INIT_POKER_TABLE_FROM_SAVE);
    EXPECT_THAT(table.playingSeats, ElementsAre(2, 3, 4));
    EXPECT_THAT(table.foldedSeats, ElementsAre(0, 1));
    EXPECT_THAT(table.calledSeats, ElementsAre(2, 3)) << "seat 4's 8 chips are from the street before";
    // The bets run over both streets: seats 2 and 3 have 8 + 8 each, seat 4 has 8 and seat 1 its
    // blind of 4, which gives the pot of 44.
    EXPECT_THAT(table.seatBets, ElementsAre(Pair(0, 0), Pair(1, 4), Pair(2, 16), Pair(3, 16), Pair(4, 8)));
    EXPECT_EQ(table.pot, 44);

    startLesson(ACES);
    // A lesson does not continue the saved game, but it leaves the save in place for a later load.
    EXPECT_EQ(game().getPokerGameSaveData(), nullptr);
    EXPECT_EQ(game().getSaveDataForLoad(), save);
}

TEST_F(GameFlowTest, ATournamentRanksAllTablesAndEndsByItsOwnNotification) {
    createScenarioGame(PokerGameTypes::TOURNAMENT, 5);
    sendNotification(START_POKER_GAME);
    EXPECT_EQ(game().getRoundData()->otherTablePlayers.size(), 5u);
    // Five more players with 300 chips sit at other tables, so the user's 100 chips are the
    // smallest of ten stacks.
    EXPECT_EQ(game().getUserData()->rank, 10);

    game().letUserCheatAndWin();
    sendNotification(UPDATE_POKER_CHIPS);
    // After the cheat the user leads, the five stacks of 300 take ranks 2 to 6 and the four
    // regulars ranks 7 to 10.
    EXPECT_THAT(bySeat(&PlayerDataVO::rank), ElementsAre(7, 8, 1, 9, 10, 2, 3, 4, 5, 6));

    sendNotification(SAVE_GAME);
    sent.clear();
    sendNotification(FINISH_POKER_GAME);
    EXPECT_THAT(takeSent(), ElementsAre(FINISH_POKER_GAME, FINISH_TOURNAMENT_GAME, POKER_TROPHIES_FINISHED,
                                        SHOW_POKER_FINISH_MESSAGE));
    EXPECT_EQ(game().getSaveDataForLoad(), nullptr);

    // In quick mode the same request takes a shorter path, without the trophies or the final
    // message.
    game().setQuickPokerModeOn(true);
    sendNotification(FINISH_POKER_GAME);
    EXPECT_THAT(takeSent(), ElementsAre(FINISH_POKER_GAME, FINISH_QUICK_POKER_GAME));
}

} // namespace
} // namespace boxcar::test
