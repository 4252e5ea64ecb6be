/*
 * Plays whole hands at the table and compares what is shown and heard with what the engine has
 * worked out. A test sits down with fixed cards, makes the moves of the opponents and the user one
 * by one, and may then hand the rest of the play to the game with playOn. Each move waits for the
 * table's answer, so captions, stacks and bets can be read straight after it. The expected stacks
 * follow from blinds of 4 and 8 and, unless a test sets others, from 100 chips for the user and
 * 200 for the rest. Tests on TableSpeedTest run once for each game speed, while those that measure
 * exact seconds keep the speed the game starts with.
 */
#include "game/room/TableFixture.hpp"
#include "game/sound/SoundManagerDataVO.hpp"
#include "game/view/med/ControlledTriggerList.hpp"
#include "game/view/med/screen/pokergamescreen/PokerCardMed.hpp"
#include "game/view/med/screen/pokergamescreen/PokerPlayerMed.hpp"
#include "game/view/ui/screen/MenuAbstract.hpp"
#include "game/view/ui/screen/roompoker/element/PokerCard.hpp"
#include "game/view/ui/screen/roompoker/element/PokerGameBetField.hpp"
#include "game/view/ui/screen/roompoker/element/PokerPlayer.hpp"
#include "game/view/ui/screen/roompoker/popup/HandInfo.hpp"
#include "game/view/ui/screen/roompoker/popup/Overview.hpp"
#include "lang/LanguageManager.hpp"
#include "platform/controls/SlicedImage.hpp"
#include "platform/text/Unicode.hpp"

namespace boxcar::test {
namespace {

using enum DecisionType;
using testing::ElementsAre;
using testing::IsEmpty;

/// The user's aces beat seat 3's kings, which beat seat 4's queens.
constexpr std::string_view USER_BEST = "8c 3s Jc 6d As Ah Ks Kh Qd Qc";
// The same cards with the queens and aces exchanged: the user now loses to the kings of seat 3 and
// the aces of seat 4.
constexpr std::string_view USER_WORST = "8c 3s Jc 6d Qd Qc Ks Kh As Ah";
// Pairs with nothing in the hole cards above and gives no straight or flush, so the pocket pairs
// alone decide the hand.
constexpr std::string_view BOARD = "Td 7c 2d 9s 4h";

// Captions on the table are in capitals, so the translation has to be raised before it is
// compared.
std::string word(std::string_view key) {
    return toUpperCase(translate(key));
}

// Finds the card through the name of its mediator. Players' cards have the orders 1 and 2; the
// board is seat 5 with the orders 0 to 4.
PokerCard& slot(int seat, int order) {
    return *mediator<PokerCardMed>(std::string(PokerCardMed::NAME_PREFIX) + PokerCardMed::slotOf(seat, order))
                .cardDisplay();
}

// Writes down the names of the sounds that are asked for, in order, with the speaker in front of a
// voice. It hears nothing until it is registered, so a test chooses where the listening begins.
class Ear final : public Mediator {
public:
    Ear() : Mediator("Ear") {
        // The prefix is copied into each handler, because the list it comes from is gone when the
        // loop ends.
        for (const auto& [name, who] :
             {std::pair(PLAY_EFFECT, ""), {PLAY_DEALER_SOUND, "dealer:"}, {PLAY_PLAYER_SOUND, "player:"}})
            handle(name, [this, who = who](const Notification& sound) {
                _heard.push_back(who + std::string(sound.body.as<SoundManagerDataVO>().soundName));
            });
    }

    // Empties the list as it hands it over, so each check covers just the sounds since the one
    // before.
    std::vector<std::string> take() { return std::exchange(_heard, {}); }

private:
    std::vector<std::string> _heard;
};

class TableHandTest : public TableFixture {
protected:
    /// Plays the hand out, and stops when the winners have their chips.
    void playOut() {
        // Gives the decisions to the game first; otherwise the opponents would go on waiting for
        // the test to move them.
        playOn();
        player.playUntil(DEALER_CLEANING_TABLE);
        player.expectEnginesNumbers();
    }

    // Returns the name of the picture behind the seat's bet, which tells its colour, or "hidden"
    // when the bet field holds no such picture.
    std::string tagOf(int seat) const {
        for (const auto& skin : findAll<Scale9Image>())
            if (scene().seats().betField(seat)->contains(skin.get()))
                return skin->texture()->name();
        return "hidden";
    }
};

class TableSpeedTest : public TableHandTest, public testing::WithParamInterface<PokerGameSpeed> {
protected:
    // The base has reached the main menu by now and no game exists yet, so the speed is set before
    // the first deal of the test.
    TableSpeedTest() { setSpeed(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(, TableSpeedTest,
                         testing::Values(PokerGameSpeed::NORMAL, PokerGameSpeed::SPEED2, PokerGameSpeed::SPEED3),
                         [](const auto& info) { return std::string(toText(info.param)); });

TEST_P(TableSpeedTest, CallCheckBetAndRaiseToAShowdown) {
    sitDown({USER_BEST, BOARD});
    // After the blinds: seat 1 has paid 4 of 200 and the user 8 of 100.
    EXPECT_EQ(player.stacks(), (BySeat{{0, 200}, {1, 196}, {2, 92}, {3, 200}, {4, 200}}));
    const std::string firstName = player.caption(4);
    opponent(3, RAISE, 16);
    opponent(4, FOLD);
    opponent(0, FOLD);
    opponent(1, FOLD);
    user(Move::CALL);
    EXPECT_EQ(player.caption(USER), word("pokerTermCall"));

    dealStreet();
    // A new street gives the caller the name back, but a fold stays marked until the next hand.
    EXPECT_EQ(player.caption(USER), "SAM");
    EXPECT_EQ(player.caption(4), word("pokerTermFold"));
    // With nothing to call, the same move is a check.
    user(Move::CALL);
    EXPECT_EQ(player.caption(USER), word("pokerTermCheck"));
    opponent(3, CHECK);

    dealStreet();
    user(Move::SMALLEST_BET);
    EXPECT_EQ(player.caption(USER), word("PlayerStateBet")) << "the engine reports the street's first bet as a raise";
    opponent(3, CALL, 8);

    dealStreet();
    opponent(3, BET, 10);
    user(Move::MIDDLE_BET);
    EXPECT_EQ(player.caption(USER), word("pokerTermRaise"));
    // The bets add up over the whole hand, so the user's 16 before the flop and 8 on the turn are
    // taken off to get the river's part.
    const Chips raise = player.bets()[USER] - 24;
    // The least raise is to 20, twice the bet of 10, and the most is the 76 the user has left. The
    // middle is 48, with 2 to spare for rounding.
    EXPECT_NEAR(raise, (20 + 76) / 2, 2);
    opponent(3, CALL, raise - 10);
    EXPECT_TRUE(slot(3, 1).cardClosed());

    playOn();
    wait(0.4);
    EXPECT_THAT(textsIn(slot(3, 1)), ElementsAre("K"));
    // Seat 4 folded, so its queens stay closed at the showdown.
    EXPECT_TRUE(slot(4, 1).cardClosed());
    EXPECT_EQ(player.caption(USER), word("pokerTermWinner"));
    // Before the river the user has 76, seat 3 has 176 and the pot holds 52. Both put in the
    // raise, so the user ends with 76 - raise + 52 + 2 * raise = 128 + raise.
    const BySeat paid{{0, 200}, {1, 196}, {2, 128 + raise}, {3, 176 - raise}, {4, 200}};
    EXPECT_EQ(player.stacks(), paid) << "the winner is marked beside the stack that the hand leaves it";

    waitFor(DEALER_CLEANING_TABLE);
    EXPECT_EQ(player.stacks(), paid);
    waitFor(ROUND_STARTED);
    EXPECT_EQ(player.caption(4), firstName);
}

TEST_P(TableSpeedTest, SidePotsGoToTheirWinnersAndTheBustedLeave) {
    sitDown({USER_BEST, BOARD, {200, 200, 50, 120, 100}});
    // The figure and its mediator's name are taken now, because after the hand the seat no longer
    // leads to them.
    const auto busted = scene().seats().figure(4);
    const auto bustedMed = PokerPlayerMed::nameOf(busted->getPlayerData()->id);
    opponent(3, ALL_IN, 120);
    opponent(4, CALL, 100);
    opponent(0, FOLD);
    opponent(1, FOLD);
    user(Move::ALL_IN);
    EXPECT_EQ(player.caption(4), word("pokerTermAllin")) << "a call of the whole stack";
    EXPECT_EQ(tagOf(4), "IF_set_red2");

    playOn();
    waitFor(ROUND_COMPLETED);
    wait(0.2);
    EXPECT_TRUE(shows(translate("busted")));
    waitFor(DEALER_CLEANING_TABLE);
    // The main pot is 50 from each of three players and the small blind of 4, so the user's aces
    // win 154. Seat 3 takes the side pot of 2 * 50 and gets back the 20 nobody could call, which
    // makes 120.
    EXPECT_EQ(player.stacks(), (BySeat{{0, 200}, {1, 196}, {2, 154}, {3, 120}}));
    EXPECT_TRUE(busted->isDisposed());
    EXPECT_FALSE(Facade::instance().hasMediator(bustedMed));
    EXPECT_FALSE(slot(4, 1).isVisible());

    // A whole further hand is played, since the next deal could bring the empty seat's cards back.
    player.playUntil(ROUND_COMPLETED);
    EXPECT_FALSE(slot(4, 1).isVisible());
}

// Seat 3 and the user both hold ace and king. Seat 4 has to fold, as its queens would beat them.
// The pot is 100 + 100 + 4 = 204, so each half is 102, and seat 3 adds its half to the 100 it
// kept.
TEST_P(TableSpeedTest, ASplitPaysBoth) {
    sitDown({"8c 3s Jc 6d As Kh Ad Ks Qd Qc", BOARD});
    opponent(3, RAISE, 100);
    for (const int seat : {4, 0, 1})
        opponent(seat, FOLD);
    user(Move::CALL);
    playOut();
    EXPECT_EQ(player.stacks(), (BySeat{{0, 200}, {1, 196}, {2, 102}, {3, 202}, {4, 200}}));
}

TEST_P(TableSpeedTest, AnUncontestedWinWaitsForShowOrHide) {
    for (const bool show : {true, false}) {
        sitDown({USER_BEST, BOARD});
        for (const int seat : {3, 4, 0, 1})
            opponent(seat, FOLD);
        playOn();
        // Long enough to show that the hand stands still until the user has answered.
        wait(5);
        ASSERT_TRUE(player.isAskedToShowCards());
        // Has to be set before playUntil, which gives the answer for the user.
        player.showsWinningCards = show;
        player.playUntil(DEALER_CLEANING_TABLE);
        // 92 left after the big blind, and the pot of 8 + 4.
        EXPECT_EQ(player.stacks()[USER], 104);
        EXPECT_EQ(engine().lastPlayedHand()->results.front().hideCards, !show);
    }
}

TEST_P(TableSpeedTest, ABustedUserSeesThePotPaidBeforeTheGameEnds) {
    sitDown({USER_WORST, BOARD});
    opponent(3, RAISE, 100);
    for (const int seat : {4, 0, 1})
        opponent(seat, FOLD);
    user(Move::ALL_IN);
    playOn();
    waitFor(FINISH_POKER_GAME);
    EXPECT_NE(scene().seats().figure(USER), nullptr);
    // Paid, and the winner shown with what it now has, over the hands as they were.
    EXPECT_EQ(player.pot(), 0);
    EXPECT_TRUE(slot(3, 1).isVisible());
    EXPECT_EQ(player.caption(3), word("pokerTermWinner"));
    // Seat 3 kept 100 and wins the 204 in the pot with its kings, seat 4 having folded the aces.
    EXPECT_EQ(player.stacks()[3], 304);
    saveScreenshot("bust-" + std::string(toText(GetParam())));

    // Both requests arrive while the room is waiting to close. The exit still has to come 6
    // seconds later and lead to the upsell screen.
    sendNotification(CLOSE_POKER_SCREEN);
    sendNotification(SHOW_POKER_STATE);
    EXPECT_NEAR(waitFor(POKER_ROOM_EXIT), 6, 0.1);
    EXPECT_EQ(currentScreen(), ScreenNames::UPSELL);
    EXPECT_EQ(StatusInfo::instance().OPEN_AFTER_UPSELL, ScreenNames::MAIN_MENU);
    EXPECT_EQ(countOf(ROUND_STARTED), 1) << "no hand after the bust";
}

/// The user's own box is hidden, so what the hand brought the user is told on a plate of its own.
TEST_P(TableSpeedTest, TheUsersWinIsToldWithItsAmountBesideTheSeat) {
    // No plate gives an empty list, which equals the expected lines of a pot given up.
    const auto plate = [] {
        const auto shown = scene().seats().resultPlate();
        return shown ? textsIn(*shown) : std::vector<std::string>();
    };
    const auto says = [](std::string_view key, Chips amount) {
        return translate(key, {{"balance", std::to_string(amount)}});
    };
    // In the folded hand the user's 8 is matched by just the 4 of the small blind. The pot won is
    // therefore 4 + 4 = 8 and the other 4 come back, which together make the 12 on the table.
    const struct {
        const char* name;
        std::string_view holeCards;
        bool isShowdown;
        std::vector<std::string> lines;
    } cases[] = {
        {"a pot won", USER_BEST, true, {says("youWonXAmount", 204)}},
        {"a split", "8c 3s Jc 6d As Kh Ad Ks Qd Qc", true, {says("youSplitXAmount", 102)}},
        {"everybody folds: the small blind's call is won, the rest of the big blind comes back",
         USER_BEST,
         false,
         {says("youWonXAmount", 8), says("uncalledXBack", 4)}},
        {"a pot given up", USER_WORST, true, {}},
    };
    for (const auto& [name, holeCards, isShowdown, lines] : cases) {
        SCOPED_TRACE(name);
        sitDown({holeCards, BOARD});
        // Counted before play goes on, so that the wait below ends with this hand's result and not
        // with an earlier one.
        const int results = countOf(ROUND_COMPLETED);
        if (isShowdown)
            opponent(3, RAISE, 100);
        else
            opponent(3, FOLD);
        for (const int seat : {4, 0, 1})
            opponent(seat, FOLD);
        if (isShowdown)
            user(lines.empty() ? Move::FOLD : Move::ALL_IN);
        playOn();
        player.playUntil([&] { return countOf(ROUND_COMPLETED) > results; });
        wait(0.4);
        EXPECT_EQ(plate(), lines);
        // Eleven characters are enough to tell the cases apart ("a pot won", "a split", "everybody
        // f", "a pot given") and cut the long name off before its colon.
        saveScreenshot("result-" + std::string(name).substr(0, 11) + "-" + std::string(toText(GetParam())));
        waitFor(DEALER_CLEANING_TABLE);
        EXPECT_EQ(plate(), lines) << "while the pot is paid";
        // Without a plate there is nothing that the next hand would have to take away.
        if (lines.empty())
            continue;
        player.playUntil(ROUND_STARTED);
        EXPECT_THAT(plate(), IsEmpty()) << "the next hand";
    }
}

TEST_P(TableSpeedTest, AFoldLeavesTheUsersCardsDimmedUntilTheTableIsCleared) {
    // Counts the cards on the whole stage with an alpha of exactly 0.4, whichever seat they belong
    // to.
    const auto dimmed = [this] { return std::ranges::count(findAll<PokerCard>(), 0.4, &PokerCard::alpha); };
    for (const auto fold : {Move::FOLD, Move::FOLD_AND_SKIP}) {
        sitDown({USER_BEST, BOARD});
        opponent(3, RAISE, 16);
        opponent(4, CALL, 16);
        opponent(0, FOLD);
        opponent(1, FOLD);
        user(fold);
        wait(0.1);
        // The user's slot is empty while two dimmed cards are on the stage, so the dimmed ones are
        // other objects than the dealt cards.
        EXPECT_FALSE(slot(USER, 1).isVisible());
        EXPECT_EQ(dimmed(), 2);
        playOut();
        EXPECT_EQ(dimmed(), 0);
        EXPECT_EQ(player.stacks()[USER], 92);
    }
}

// The sheets are opened and closed while the opponents play and the user is being asked. Reaching
// the next hand at the end shows that none of this stopped the game.
TEST_P(TableSpeedTest, TheMenuAndTheSheetsOpenAndCloseInMidHand) {
    sitDown({USER_BEST, BOARD});
    playOn();
    tap(ControlledTriggerList::HAND_INFO);
    waitFor(ASKED_USER_ACTION);
    ASSERT_NE(find<HandInfo>(), nullptr);
    // A tap at the left edge, beside the sheet, closes it.
    tapAt({5, 300});
    tap(ControlledTriggerList::OVERVIEW);
    wait(1);
    ASSERT_NE(find<Overview>(), nullptr);
    tapAt({5, 300});
    tap(MenuAbstract::MENU_BUTTON_NAME);
    wait(0.5);
    tapAt({5, 300});
    wait(0.5);
    EXPECT_EQ(find<HandInfo>(), nullptr);
    EXPECT_EQ(find<Overview>(), nullptr);
    player.playUntil(ROUND_STARTED);
}

TEST_F(TableHandTest, TheDealGoesTwiceRoundFromTheSmallBlind) {
    createGame({USER_BEST, BOARD});
    enterRoom();
    EXPECT_EQ(countOf(START_POKER_GAME), 0);
    sendNotification(START_POKER_GAME);
    // Seat 0 has the button, so the small blind in seat 1 gets the first card and the button the
    // last one of each round. Only the user's cards arrive open.
    for (const int order : {1, 2})
        for (const int seat : {1, 2, 3, 4, 0}) {
            EXPECT_FALSE(slot(seat, order).isVisible());
            waitFor(DEALER_SENDING_CARD);
            EXPECT_TRUE(slot(seat, order).isVisible());
            EXPECT_EQ(slot(seat, order).cardClosed(), seat != USER);
        }
    EXPECT_EQ(countOf(REPORT_VIEW_FINISH), 0) << "the blinds are not answered";
    wait(5);
    EXPECT_EQ(countOf(REPORT_VIEW_FINISH), 1);
    EXPECT_EQ(slot(USER, 1).position(), (Point{367, 133}));
    EXPECT_EQ(find("mark_dealer")->position(), (Point{196, 267}));
    EXPECT_EQ(find("mark_smallblind")->position(), (Point{267, 137}));

    // The flop lays three cards and takes 1.9 seconds; the turn and the river lay one each and
    // take 1.0.
    for (const double seconds : {1.9, 1.0, 1.0}) {
        sendNotification(SET_NEXT_DEALER_STATE);
        EXPECT_NEAR(waitFor(REPORT_VIEW_FINISH), seconds, FRAME);
    }
    for (int order = 0; order < 5; ++order) {
        // The board's cards lie 35 apart, from 310 for the first to 450 for the fifth.
        EXPECT_EQ(slot(5, order).position(), (Point{310.0 + 35 * order, 266}));
        EXPECT_EQ(slot(5, order).cardNumber(), cards(BOARD)[order].value);
    }
}

TEST_F(TableHandTest, SkippingIsQuickAndQuietUntilTheNextHand) {
    const auto ear = create<Ear>();
    sitDown({USER_BEST, BOARD});
    // Registered after the deal, so the first sounds it takes are those of the raise.
    Facade::instance().registerMediator(ear);
    opponent(3, RAISE, 16);
    EXPECT_THAT(ear->take(), ElementsAre("player:raise", "chips"));
    opponent(4, CALL, 16);
    EXPECT_THAT(ear->take(), ElementsAre("dealer:call", "chips"));
    dealStreet();
    EXPECT_THAT(ear->take(), ElementsAre("dealer:flop", "fold", "deal", "deal", "deal"));
    opponent(3, CHECK);
    EXPECT_THAT(ear->take(), ElementsAre("checkKnock", "player:check"));

    user(Move::FOLD_AND_SKIP);
    playOn();
    EXPECT_LT(waitFor(ROUND_STARTED), 2.5);
    // No voices, chips or knocks may be heard from the skipped part of the hand.
    EXPECT_THAT(ear->take(), testing::Each(testing::AnyOf("deal", "click")));
    // The next deal runs at its usual pace again, 0.3 seconds for each player and 1 more: with
    // five players, 1 + 1.5 = 2.5. The number is read from the table because the skipped hand may
    // have cost somebody the seat.
    EXPECT_NEAR(waitFor(REPORT_VIEW_FINISH), 1 + 0.3 * static_cast<double>(player.stacks().size()), FRAME);
}

// Seat 3 folds before it has put in a chip. If that fold locked the colour of its empty bet field,
// the tag of the next hand could not change.
TEST_F(TableHandTest, AFoldWithoutABetDoesNotLockTheNextHandsColour) {
    sitDown({USER_BEST, BOARD});
    for (const int seat : {3, 4, 0, 1})
        opponent(seat, FOLD);
    EXPECT_EQ(tagOf(1), "IF_set_grey2");
    playOut();
    waitFor(ROUND_STARTED);
    // Taken back before the next hand asks for a move, so that the raise of seat 4 comes from the
    // test and not from the game.
    game().letLessonDecide(true);
    waitFor(PENDING_NEXT_PLAYER_DECISION);

    // The button has moved on and seat 3 now has the big blind, the highest bet. When seat 4
    // raises, seat 3 is behind and its tag turns white.
    EXPECT_EQ(tagOf(3), "IF_set_green2");
    opponent(4, RAISE, 20);
    EXPECT_EQ(tagOf(3), "IF_set_white2");
}

TEST_F(TableHandTest, ALessonsEndGathersOnceAndTheNextLessonHasItsOwnStacks) {
    /// What a lesson's last step does.
    struct LastStep final : Mediator {
        LastStep() : Mediator("LastStep") {
            handle(PENDING_NEXT_PLAYER_DECISION, [this] {
                // Takes itself off first, so that it ends the lesson once even if the table
                // reports again.
                Facade::instance().removeMediator(getMediatorName());
                game().letLessonDecide(false);
                sendNotification(TUTORIAL_FINISHED);
            });
        }
    };
    Facade::instance().removeMediator("TutorialPopupMed");
    StatusInfo::instance().ASK_RATE = true;
    createGame({USER_BEST, BOARD});
    enterRoom();
    // The room is entered once, before the loop, so the counts run on over both lessons and have
    // to equal the number of the lesson.
    for (const int lesson : {1, 2}) {
        createGame({USER_BEST, BOARD});
        // createGame has activated its own lesson, so the one that is to be finished is put in its
        // place afterwards.
        proxy<TutorialProxy>().addTutorial(TutorialId::BASICS, std::make_shared<TutorialDataVO>());
        proxy<TutorialProxy>().activateTutorial(TutorialId::BASICS);
        sendNotification(START_POKER_GAME);
        // Read right after the start: the second lesson must not show the 112 and 192 that the
        // first one ended with.
        EXPECT_EQ(player.stacks(), (BySeat{{0, 200}, {1, 196}, {2, 92}, {3, 200}, {4, 200}}));
        waitFor(PENDING_NEXT_PLAYER_DECISION);
        opponent(3, CALL, 8);
        for (int street = 0; street < 3; ++street)
            dealStreet();

        Facade::instance().registerMediator(create<LastStep>());
        sendNotification(SET_NEXT_DEALER_STATE);
        // Leaves time for a second gathering or an unwanted new hand, either of which would raise
        // the counts below.
        wait(10);
        EXPECT_EQ(countOf(DEALER_CLEANING_TABLE), lesson);
        EXPECT_EQ(countOf(ASK_FOR_ANOTHER_TUTORIAL_SUBJECT), lesson);
        EXPECT_EQ(countOf(ROUND_STARTED), lesson);
        // Seat 3's call, the user's big blind and the small blind make a pot of 8 + 8 + 4 = 20,
        // which the aces add to the 92.
        EXPECT_EQ(player.stacks(), (BySeat{{0, 200}, {1, 196}, {2, 112}, {3, 192}, {4, 200}}));
        EXPECT_THAT(player.bets(), IsEmpty());
    }
    // The flag was set once, before both lessons, and must lead to a single question.
    EXPECT_EQ(countOf(CHECK_RATE_POPUP_TO_SHOW), 1);
}

} // namespace
} // namespace boxcar::test
