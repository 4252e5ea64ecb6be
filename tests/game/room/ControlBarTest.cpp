/*
 * Plays the control bar as a user would, by taps and drags, and checks the notifications that
 * result and what the bar shows. Nearly every test deals, has the driver ask the user at some
 * price, and then works a button or the slider. The user holds 100 chips with 8 of them posted as
 * the big blind, so 92 is the most a bet can reach unless a test changes the stack or adds houses.
 * The RoomMenu tests at the end cover the menu beside the bar.
 */
#include "ControlBarDriver.hpp"
#include "game/StatusInfo.hpp"
#include "game/currency/CurrencyProxy.hpp"
#include "game/options/OptionsProxy.hpp"
#include "game/pokergame/PokerGameMessageData.hpp"
#include "game/pokergame/ai/DecisionDataVO.hpp"
#include "game/pokergame/ai/PokerTableStateDataVO.hpp"
#include "game/view/ui/screen/roompoker/PokerRoomMenu.hpp"
#include "game/view/ui/screen/roompoker/element/BetControl.hpp"
#include "game/view/ui/screen/roompoker/element/ControlButton.hpp"
#include "game/view/ui/screen/roompoker/element/DiamondBox.hpp"
#include "game/view/ui/screen/roompoker/element/PokerGameEndMessage.hpp"
#include "game/view/ui/screen/roompoker/element/ShowHideCards.hpp"
#include "platform/controls/Slider.hpp"
#include "platform/text/TextField.hpp"
#include "support/Arrange.hpp"
#include "support/Looks.hpp"

namespace boxcar::test {
namespace {

using enum DecisionType;
using testing::ElementsAre;
using testing::IsEmpty;

// The cast gives null both when nothing bears the tag and when the object is not a ControlButton,
// so either case ends in require.
std::string captionOf(const Driver& driver, std::string_view tag) {
    return require(std::dynamic_pointer_cast<ControlButton>(driver.find(tag))).text();
}

// Translates an amount into the point on the stage where the thumb would stand, in the coordinates
// that drag and tapAt take.
Point thumbAt(const Driver& driver, double value) {
    const auto slider = driver.find<Slider>();
    return slider->localToGlobal(slider->thumbCenterFor(value));
}

// Reads the amount from the control and also expects the same number to be on display, so each use
// checks the two against each other.
Chips betAmount(const Driver& driver) {
    const Chips amount = driver.find<BetControl>()->amount();
    EXPECT_TRUE(driver.find(std::to_string(amount))) << "the amount is not shown";
    return amount;
}

void slideTo(Driver& driver, double value) {
    // The drag has to begin on the thumb, so its present place is worked out from the current
    // amount first.
    driver.drag(thumbAt(driver, betAmount(driver)), thumbAt(driver, value));
}

void openMenu(Driver& driver) {
    driver.tap(MenuAbstract::MENU_BUTTON_NAME);
    // Gives the menu time to open before anything in it is tapped.
    driver.wait(0.4);
}

TEST(ControlBar, EachButtonSendsOneActionAndHidesTheBar) {
    // The price is what the user is asked for, and chips is what the request must carry. Owing 12,
    // the least raise is 12 + 8 = 20. Owing 88 it would be 96, more than the 92 left, so the
    // button offers all 92. A price of 150 is passed on as it is, although the stack is smaller. A
    // check travels as a call of 0, and an all-in on the right button as a bet.
    struct Case {
        std::string_view tag;
        bool onTheFlop;
        Chips owed;
        std::string caption;
        DecisionType action;
        Chips chips;
    };
    // The user is the big blind: owing nothing before the flop, a bet raises the blind.
    const Case cases[] = {
        {Tags::CALL, false, 0, "CHECK", CALL, 0},
        {Tags::CALL, false, 12, "CALL", CALL, 12},
        {Tags::RAISE, false, 0, "RAISE", RAISE, 8},
        {Tags::RAISE, true, 0, "BET", BET, 8},
        {Tags::RAISE, false, 12, "RAISE", RAISE, 20},
        {Tags::CALL, false, 150, "ALL IN", CALL, 150},
        {Tags::RAISE, false, 88, "ALL IN", BET, 92},
        {Tags::FOLD, false, 12, "FOLD", FOLD, 0},
        {Tags::FOLD_SKIP, false, 12, "FOLD & SKIP", FOLD, 0},
    };
    ControlBarDriver driver;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.caption + (each.onTheFlop ? " on the flop" : ""));
        // Begins the game afresh, so chips bet in one case are back for the next.
        sendNotification(CREATE_TUTORIAL_GAME, "controlBar");
        driver.deal();
        if (each.onTheFlop)
            driver.dealNextStreet();
        // Until the user is asked, the bar shows no buttons.
        EXPECT_FALSE(driver.find(each.tag));
        driver.ask(each.owed);
        EXPECT_EQ(captionOf(driver, each.tag), each.caption);

        // The point is taken while the button exists. The second tap goes to the same spot after
        // the bar has gone and must not send the action twice.
        const Point button = driver.find(each.tag)->stageBounds().center();
        driver.tapAt(button);
        driver.tapAt(button);

        ASSERT_EQ(driver.count(PROCESS_USER_ACTION), 1);
        const auto request = driver.last<ProcessUserActionParamVO>(PROCESS_USER_ACTION);
        EXPECT_EQ(std::tuple(request.seat, request.action, request.chipAmount),
                  std::tuple(ControlBarDriver::USER, each.action, each.chips));
        // Fold and skip sends its own notification first and the ordinary fold after it, so a
        // single fold is still counted above.
        EXPECT_EQ(driver.sent.front().name, each.tag == Tags::FOLD_SKIP ? FOLD_AND_SKIP : PROCESS_USER_ACTION);
        EXPECT_FALSE(driver.find<BetControl>());
    }
}

TEST(ControlBar, SliderStepsCoarselyFrom100AndSnapsToAllIn) {
    ControlBarDriver driver;
    // The stack is changed before the game is created from that data. Of 208 chips, 8 go to the
    // blind, which leaves a round 200 as the all-in.
    arrange(driver.game().getUserData())->chipAmount = 208;
    sendNotification(CREATE_POKER_GAME, arrange(driver.game().getPokerGameData()));
    driver.deal();
    driver.ask(12);
    EXPECT_EQ(betAmount(driver), 20);

    // Below 100 each chip can be chosen, so 63 and 47 stay. Above it the steps are coarser: 143
    // becomes 140 and 181 becomes 180. 187 is near enough to the end to jump to the full 200, and
    // sliding back from there must restore the word on the button.
    const std::tuple<double, Chips, std::string_view> moves[] = {
        {63, 63, "RAISE"}, {143, 140, "RAISE"}, {187, 200, "ALL IN"}, {181, 180, "RAISE"}, {47, 47, "RAISE"}};
    for (const auto& [target, amount, caption] : moves) {
        slideTo(driver, target);
        EXPECT_EQ(betAmount(driver), amount);
        EXPECT_EQ(captionOf(driver, Tags::RAISE), caption);
    }

    // Pulled far past the left end, the slider stops at the least raise, 12 + 8 = 20.
    driver.drag(thumbAt(driver, 47), {0, 0});
    EXPECT_EQ(betAmount(driver), 20);
    // A tap on the track is enough to move the thumb, and the amount has to arrive unchanged in
    // the decision.
    driver.tapAt(thumbAt(driver, 75));
    driver.tap(Tags::RAISE);
    EXPECT_EQ(driver.last<DecisionDataVO>(PLAYER_MADE_DECISION).chipAmount, 75);
}

TEST(ControlBar, UserWithoutChipsIsOfferedAnAllInOfNothing) {
    ControlBarDriver driver;
    driver.deal();
    driver.ask(0);
    // 92 is all that is left after the blind, so this raise empties the stack for the streets that
    // follow.
    slideTo(driver, 92);
    driver.tap(Tags::RAISE);
    ASSERT_EQ(driver.game().getUserChipAmount(), 0);

    // Twice: the offer is the same on every street. With nothing behind, the call is the one ALL IN.
    for (int turn = 0; turn < 2; ++turn) {
        driver.dealNextStreet();
        driver.ask(0);
        EXPECT_EQ(captionOf(driver, Tags::CALL), "ALL IN");
        // With no chips there is nothing to raise with, so the right button and the slider are
        // both gone.
        EXPECT_FALSE(driver.find(Tags::RAISE));
        EXPECT_FALSE(driver.find(Tags::BET_SCROLLER));
        driver.tap(Tags::CALL);
        const auto request = driver.last<ProcessUserActionParamVO>(PROCESS_USER_ACTION);
        EXPECT_EQ(std::pair(request.action, request.chipAmount), std::pair(CALL, 0));
        // ask cleared the record, so this is the one decision of this turn and not a total.
        EXPECT_EQ(driver.count(PLAYER_MADE_DECISION), 1);
    }
}

TEST(ControlBar, GatedControlsLookTheSameAndTakeNoTouch) {
    ControlBarDriver driver;
    // Each of these controls asked for its gate while the screen was being built, in this order.
    EXPECT_THAT(mediator<ControlBarScreenMed>().gates,
                ElementsAre(Tags::HAND_INFO, Tags::OVERVIEW, Tags::LAST_HAND, Tags::FOLD, Tags::FOLD_SKIP, Tags::CALL,
                            Tags::RAISE, Tags::BET_SCROLLER, Tags::HOUSE_SELECTOR));
    driver.deal();
    driver.ask(12);
    // Goes through the tags in a fixed order and keeps those that can be touched, so the results
    // below can be compared as lists. Each of the five has to be on the stage, as the result of
    // find is dereferenced.
    const auto reachable = [&] {
        std::vector<std::string_view> tags;
        for (const auto tag : {Tags::HAND_INFO, Tags::FOLD, Tags::CALL, Tags::RAISE, Tags::BET_SCROLLER})
            if (driver.canTouch(*driver.find(tag)))
                tags.push_back(tag);
        return tags;
    };
    // Taken before any gate is closed, as the reference for the comparison below.
    const Bitmap ungated = driver.screenshot();

    // The gates add up: the first notification closes FOLD alone, the second closes CALL as well,
    // and the third names no control and must change nothing.
    sendNotification(ENABLE_ALL_TRIGGERERS_WITH_EXCEPTION, Tags::FOLD);
    sendNotification(DISABLE_SINGLE_TRIGGERER, Tags::CALL);
    sendNotification(DISABLE_SINGLE_TRIGGERER);
    EXPECT_THAT(reachable(), ElementsAre(Tags::HAND_INFO, Tags::RAISE, Tags::BET_SCROLLER));
    sendNotification(ENABLE_ALL_TRIGGERERS_WITH_EXCEPTION, "");
    EXPECT_EQ(reachable().size(), 5U);

    // The other way round: everything is closed but RAISE, and then HAND_INFO is opened beside it.
    sendNotification(DISABLE_ALL_TRIGGERERS_WITH_EXCEPTION, Tags::RAISE);
    sendNotification(ENABLE_SINGLE_TRIGGERER, Tags::HAND_INFO);
    EXPECT_THAT(reachable(), ElementsAre(Tags::HAND_INFO, Tags::RAISE));
    // The menu button has no gate of its own, so closing all the others must leave it usable.
    EXPECT_TRUE(driver.canTouch(*driver.find(MenuAbstract::MENU_BUTTON_NAME)));
    // Every pixel must match. A closed control gives no sign of it, such as turning grey.
    EXPECT_TRUE(driver.screenshot().pixels == ungated.pixels);

    // The slider is closed, so this drag has no effect and the raise stays at the least amount, 12
    // + 8 = 20, instead of 60.
    slideTo(driver, 60);
    driver.tap(Tags::RAISE);
    EXPECT_EQ(driver.last<ProcessUserActionParamVO>(PROCESS_USER_ACTION).chipAmount, 20);
    // The control that was used is reported by its tag, besides the action itself.
    EXPECT_EQ(driver.last<std::string>(CONTROLLED_BUTTON_TRIGGERED), Tags::RAISE);
}

TEST(ControlBar, SpeedButtonCyclesAndFollowsTheOptions) {
    ControlBarDriver driver;
    // Each label is the speed in force before the tap. The third tap goes from x3 back to the
    // normal speed, so the cycle is closed.
    for (const auto& [label, next] :
         {std::pair{"x1", PokerGameSpeed::SPEED2}, {"x2", PokerGameSpeed::SPEED3}, {"x3", PokerGameSpeed::NORMAL}}) {
        driver.tap(label);
        EXPECT_EQ(proxy<OptionsProxy>().getGameSpeed(), next);
    }
    // The change comes from outside the button here, and the label has to follow without a tap.
    sendNotification(OPTION_CHANGED, create<GameSpeedOptionParamVO>(OptionTypes::GAME_SPEED, PokerGameSpeed::SPEED3));
    EXPECT_TRUE(driver.find("x3"));
}

TEST(ControlBar, UncontestedWinnerShowsOrHidesTheCards) {
    ControlBarDriver driver;
    // The first button puts one seat on the list of shown cards, and the second leaves the list
    // empty.
    for (const auto& [button, shownSeats] : {std::pair{"showCards", 1U}, {"hideCards", 0U}}) {
        sendNotification(CREATE_TUTORIAL_GAME, "controlBar");
        driver.deal();
        // These are the four opponents in the order they act, starting after the big blind. When
        // all have folded the user wins without a showdown.
        for (const int seat : {3, 4, 0, 1})
            driver.act(seat, FOLD);
        EXPECT_FALSE(driver.find(button));
        // Takes the decision from the lesson, so that the user is offered the choice. The choice
        // appears only once the view reports that it has finished with the last move.
        driver.game().letLessonDecide(false);
        sendNotification(REPORT_VIEW_FINISH, poker::ViewReport::NEXT_PLAYER);
        driver.saveScreenshot("hud-show-or-hide");

        driver.tap(button);
        EXPECT_EQ(driver.last<PokerRoundCompleteDataVO>(ROUND_COMPLETED).showCardList.size(), shownSeats);
        EXPECT_FALSE(driver.find(button));
    }
}

TEST(ControlBar, TheShowOrHideChoiceNamesTheCardsAndFitsInEveryLanguage) {
    for (const auto* locale : {"en-GB", "zh-CN", "id-ID", "th-TH", "ru-RU", "ms-MY", "es-MX", "it-IT", "de-AT", "fr-FR",
                               "nl-BE", "pt-BR", "ja-JP"}) {
        SCOPED_TRACE(locale);
        // The language is part of the driver's set-up, so each locale gets a game of its own.
        ControlBarDriver driver({.language = locale});
        driver.deal();
        for (const int seat : {3, 4, 0, 1})
            driver.act(seat, FOLD);
        driver.game().letLessonDecide(false);
        sendNotification(REPORT_VIEW_FINISH, poker::ViewReport::NEXT_PLAYER);
        driver.step();
        driver.saveScreenshot(std::string("hud-show-or-hide-") + locale);
        // Looks only at the box with the choice, not at the rest of the bar.
        expectReadable(driver, require(driver.find<ShowHideCards>()));
    }
}

TEST(ControlBar, MessagesGoAfterFiveSecondsOrOnATap) {
    ControlBarDriver driver;
    sendNotification(START_POKER_GAME, PokerGameMessageData{.message = "exit"});
    // This message did not ask to be removed by a click, so the tap must leave it standing.
    driver.tapAt({400, 240});
    // The two waits lie on either side of five seconds: the message is still there at 4.8 and gone
    // at 5.1.
    driver.wait(4.8);
    ASSERT_TRUE(driver.find<PokerGameEndMessage>());
    driver.wait(0.3);
    EXPECT_FALSE(driver.find<PokerGameEndMessage>());

    sendNotification(SHOW_POKER_GAME_MESSAGE, PokerGameMessageData{.message = "completeTutorialMessage",
                                                                   .color = std::string(PokerGameMessageData::GREEN),
                                                                   .clickToRemove = true});
    // Longer than the usual five seconds, to show that a message waiting for a click does not
    // leave by itself.
    driver.wait(6);
    EXPECT_TRUE(driver.shows("WIN OR LOSE"));
    driver.saveScreenshot("hud-message");
    // Almost in the corner of the stage, well away from the message: the tap need not hit it.
    driver.tapAt({799, 1});
    EXPECT_FALSE(driver.find<PokerGameEndMessage>());

    // Neither data without a text nor a missing body may bring up a box. A line in the log is all
    // that remains.
    sendNotification(SHOW_POKER_GAME_MESSAGE, PokerGameMessageData{});
    sendNotification(SHOW_POKER_GAME_MESSAGE);
    EXPECT_FALSE(driver.find<PokerGameEndMessage>());
    EXPECT_TRUE(driver.hasLogged("message is null (english) ,Message object was empty"));
}

TEST(ControlBar, AnswersARestoredTableAndClosesAFinishedGameOnce) {
    ControlBarDriver driver;
    driver.deal();
    // The bar has nothing to animate for a restored table, but the game waits for a report all the
    // same. It must be the one for the next player, or the one for the winner if the round was
    // already over.
    sendNotification(INIT_POKER_TABLE_FROM_SAVE, PokerTableStateDataVO{});
    EXPECT_EQ(driver.last<poker::ViewReport>(REPORT_VIEW_FINISH), poker::ViewReport::NEXT_PLAYER);
    sendNotification(INIT_POKER_TABLE_FROM_SAVE, PokerTableStateDataVO{.isRoundFinished = true});
    EXPECT_EQ(driver.last<poker::ViewReport>(REPORT_VIEW_FINISH), poker::ViewReport::WINNER);

    driver.game().markReadyToLeaveRoom();
    sendNotification(POKER_TROPHIES_FINISHED);
    // Sent twice on purpose: the finish message may follow only the first.
    sendNotification(POKER_TROPHIES_FINISHED);
    EXPECT_EQ(driver.count(SHOW_POKER_FINISH_MESSAGE), 1);
}

TEST(ControlBar, HousesWidenTheSliderAndGoOutWithTheBet) {
    ControlBarDriver driver({.bar = Bar::FULL, .type = PokerGameTypes::CASH_GAME});
    HouseList houses;
    for (const Chips value : {30, 40, 50})
        houses.push_back(std::make_shared<PokerPlayerHouseDataVO>(value));
    // The houses are put in place before the deal, so the bar finds them when it makes its first
    // offer.
    arrange(driver.game().getUserData())->house = houses;
    driver.deal();
    driver.ask(0);
    const auto icons = driver.findAll<HouseIcon>();
    ASSERT_EQ(icons.size(), 3U);
    EXPECT_EQ(icons[1]->position(), (Point{105, 0}));
    EXPECT_EQ(icons[2]->position(), (Point{140, -35}));

    // A second tap takes a house back, so index 1 drops out again. What remains is 50 and 30, and
    // these 80 are added both to the bet and to the end of the slider.
    for (const int index : {2, 1, 0, 1})
        driver.tap(*icons[index]);
    EXPECT_EQ(betAmount(driver), 8 + 80);
    EXPECT_EQ(driver.find<Slider>()->maximum(), 92 + 80);
    driver.saveScreenshot("hud-houses");
    driver.tap(Tags::RAISE);

    const auto request = driver.last<ProcessUserActionParamVO>(PROCESS_USER_ACTION);
    // Chips and houses travel separately: the 88 on display is sent as 8 chips and 80 in houses.
    EXPECT_EQ(std::pair(request.chipAmount, request.houseBet.value), std::pair(8, 80));
    // The houses keep the order in which they were picked, 50 before 30.
    EXPECT_THAT(request.houseBet.house, ElementsAre(houses[2], houses[0]));
    HouseSelector& selector = driver.hud().getHouseSelector();
    EXPECT_THAT(selector.getKeys(), ElementsAre(houses[2], houses[0]));
    // Reading the keys hands them over and clears them, so a second reading comes back empty.
    // Calling it once more for any other purpose would lose them.
    EXPECT_THAT(selector.getKeys(), IsEmpty());

    // Houses in the pot stay there and count no more; one that was only picked is put back on the next turn.
    houses[0]->status = houses[2]->status = HouseStatus::BETTED;
    // On a fresh street, where the smallest bet is the big blind again.
    driver.dealNextStreet();
    driver.ask(0);
    // The first of these is already in the pot, and tapping it adds nothing. Only the second
    // counts, which gives 8 + 40.
    driver.tap(*icons[0]);
    driver.tap(*icons[1]);
    EXPECT_EQ(betAmount(driver), 8 + 40);
    // Asking again without a bet in between puts the picked house back, and the amount returns to
    // 8.
    driver.ask(0);
    EXPECT_EQ(betAmount(driver), 8);
    EXPECT_THAT(selector.getSelectedHouses(), ElementsAre(houses[2], houses[0]));
    EXPECT_THAT(selector.getKeys(), IsEmpty());
}

TEST(ControlBar, FullBarHasAPeekButtonAndCountsDiamonds) {
    ControlBarDriver driver({.bar = Bar::FULL, .type = PokerGameTypes::TOURNAMENT});
    int peeks = 0;
    // The tap on the peek button is heard on the bar's owner, not on the button.
    driver.hud().getOwner()->addEventListener("consumeItemTap", Owner::none(), [&peeks] { ++peeks; });
    const auto peek = driver.find(Tags::CONSUME_DIAMOND);
    driver.hud().lockConsumeButton();
    // A locked button stays on the stage but takes no touch.
    EXPECT_FALSE(driver.canTouch(*peek));
    driver.hud().unlockConsumeButton();
    driver.tap(*peek);
    EXPECT_EQ(peeks, 1);

    driver.deal();
    driver.ask(0);
    // The resting scale need not be 1, so the growth is measured against the value found here.
    const double scale = peek->scaleX();
    driver.hud().bringAttentionToTheAllSeeingEye();
    driver.wait(0.7);
    // At 0.7 seconds the button is more than 15 percent larger, and 1.2 seconds later it is back
    // at exactly its old scale. A small remainder would add up with each call.
    EXPECT_GT(peek->scaleX(), scale * 1.15);
    driver.wait(1.2);
    EXPECT_DOUBLE_EQ(peek->scaleX(), scale);

    proxy<CurrencyProxy>().addDiamond(1234);
    driver.wait(0.2);
    // The total is read from the proxy, so the test does not depend on how many diamonds the
    // account began with.
    EXPECT_TRUE(driver.find(std::to_string(proxy<CurrencyProxy>().getTotalDiamond())));
    EXPECT_EQ(driver.findAll<DiamondBox>().size(), 1U);
}

TEST(RoomMenu, ClosesOnATouchElsewhereAndForAPopup) {
    ControlBarDriver driver;
    const PokerRoomMenu& menu = driver.hud().pokerRoomMenu();
    // The entry exists while the menu is closed, but it must not be reachable.
    EXPECT_FALSE(driver.canTouch(*driver.find(PokerRoomMenu::EXIT_TAP)));
    // Three ways to close: a touch beside the menu, a request to close popups, and choosing an
    // entry that opens another popup.
    const std::function<void()> closings[] = {[&] {
                                                  driver.tapAt({400, 200});
                                              },
                                              [] { sendNotification(CLOSE_POPUP_WITH_EXCEPTION); },
                                              [&] { driver.tap(PokerRoomMenu::OPTIONS_TAP); }};
    for (const auto& close : closings) {
        openMenu(driver);
        ASSERT_TRUE(menu.isActive());
        close();
        driver.wait(0.4);
        EXPECT_FALSE(menu.isActive());
    }
    // Only the last of the three asks for the options, and it must do so once.
    EXPECT_EQ(driver.count(INITIALIZE_OPTIONS_POPUP), 1);
}

TEST(RoomMenu, ExitSavesAndLeavesForTheMainMenu) {
    ControlBarDriver driver;
    driver.deal();
    openMenu(driver);
    driver.tap(PokerRoomMenu::EXIT_TAP);
    // The order is part of the check: the lesson ends and the game is saved before the screen
    // changes.
    EXPECT_THAT(driver.sentOf({FINISH_TUTORIAL, SAVE_GAME, CLEAR_BACKGROUND_MUSIC, CHANGE_SCREEN}),
                ElementsAre(FINISH_TUTORIAL, SAVE_GAME, CLEAR_BACKGROUND_MUSIC, CHANGE_SCREEN));
    EXPECT_EQ(driver.last<std::string>(CHANGE_SCREEN), ScreenNames::MAIN_MENU);
}

TEST(RoomMenu, PlayEndsTheLessonAndComesBackToTheRoom) {
    ControlBarDriver driver;
    openMenu(driver);
    driver.tap(PokerRoomMenu::UPSELL_TAP);
    EXPECT_THAT(driver.sentOf({FINISH_TUTORIAL, CHANGE_SCREEN}), ElementsAre(FINISH_TUTORIAL, CHANGE_SCREEN));
    EXPECT_EQ(driver.last<std::string>(CHANGE_SCREEN), ScreenNames::UPSELL);
    // The room is kept as the place to return to, since the change of screen itself names only the
    // upsell.
    EXPECT_EQ(StatusInfo::instance().OPEN_AFTER_UPSELL, ScreenNames::POKER_ROOM);
}

TEST(RoomMenu, LeavingTheTableAsksFirst) {
    ControlBarDriver driver;
    driver.deal();
    // Calls the handler directly, without opening the menu. Nothing may be sent until the question
    // is answered with yes.
    driver.hud().pokerRoomMenu().handleLeaveTableTap();
    EXPECT_EQ(driver.count(LEAVE_TABLE_NOW), 0);
    driver.tap("Yes");
    EXPECT_EQ(driver.count(LEAVE_TABLE_NOW), 1);
}

} // namespace
} // namespace boxcar::test
