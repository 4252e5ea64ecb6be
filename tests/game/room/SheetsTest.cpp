/*
 * Opens the hand ranking, overview and last hand sheets of the poker room and checks what they
 * show, when they may open and how they close. Most tests drive the control bar alone through
 * ControlBarDriver, where the test itself deals the streets and makes the opponents' moves; one
 * plays at a whole table. The cards are fixed, so the expected hands, places and amounts can be
 * written out. The helpers read texts and cards from the sprites on display, and the last tests
 * take every sheet through each screen shape and language.
 */
#include "ControlBarDriver.hpp"
#include "TableFixture.hpp"
#include "game/asset/Theme.hpp"
#include "game/pokergame/handdetector/CardHandUtil.hpp"
#include "game/view/ui/screen/roompoker/PokerRoomMenu.hpp"
#include "game/view/ui/screen/roompoker/PokerRoomScreen.hpp"
#include "game/view/ui/screen/roompoker/element/PokerCard.hpp"
#include "game/view/ui/screen/roompoker/popup/HandInfo.hpp"
#include "game/view/ui/screen/roompoker/popup/LastHand.hpp"
#include "game/view/ui/screen/roompoker/popup/Overview.hpp"
#include "platform/text/TextField.hpp"
#include "support/Arrange.hpp"
#include "support/Everywhere.hpp"
#include "support/Looks.hpp"

namespace boxcar::test {
namespace {

using enum DecisionType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

// Texts come in the order in which the driver finds the fields, and the tests that use ElementsAre
// or front() depend on it.
std::vector<std::string> shownTexts(const Driver& driver, const Sprite& part, std::optional<Color> color = {}) {
    std::vector<std::string> texts;
    // Without a colour asked for, the field's own colour is compared with itself, so every text of
    // the part passes.
    for (const auto& field : driver.findAll<TextField>())
        if (part.contains(field.get()) && field->format().color == color.value_or(field->format().color))
            texts.push_back(field->text());
    return texts;
}

/// The cards that lie face up in the same row as a text.
std::vector<CardDataVO> facesBeside(const Driver& driver, std::string_view text) {
    // The row is the text's parent, so the text and the cards have to share one container.
    const Sprite& row = *require(driver.find(text), text).parent();
    std::vector<CardDataVO> faces;
    for (const auto& card : driver.findAll<PokerCard>())
        if (row.contains(card.get()) && !card->cardClosed())
            faces.push_back(CardDataVO::of(card->cardNumber(), card->cardType()));
    return faces;
}

/// Everyone pays the big blind and checks to the end.
void playToShowdown(ControlBarDriver& driver) {
    // Seat 1 pays only 4, as its small blind already covers the rest, and the user is absent
    // because the big blind is his.
    for (const auto& [seat, chips] : {std::pair{3, 8}, {4, 8}, {0, 8}, {1, 4}})
        driver.act(seat, CALL, chips);
    // Three calls lay the flop, the turn and the river; the fourth goes on to the showdown.
    for (int street = 0; street < 4; ++street)
        driver.dealNextStreet();
}

TEST(HandRankingSheet, EachExampleIsTheHandThatItIsNamed) {
    for (int place = 1; place <= HandRanking::HAND_COUNT; ++place) {
        // Place, hand type and example cards come from the ranking table, the verdict from the
        // detector that the game uses, so the two have to agree.
        const auto example = HandRanking::exampleOf(HandRanking::handAt(place));
        const auto found = CardHandUtil::getHandInfo(example);
        EXPECT_EQ(found->handType, HandRanking::handAt(place));
        EXPECT_THAT(found->foundedCards, UnorderedElementsAreArray(example));
    }
}

TEST(HandRankingSheet, MarksTheUsersHandAsTheBoardGrows) {
    ControlBarDriver driver({.userCards = "Jh Ah", .board = "Ad Th Qh 2s Kh"});
    driver.tap(Tags::HAND_INFO);
    EXPECT_FALSE(driver.find<HandInfo>()) << "no cards yet";
    driver.deal();

    // One entry for each stage from the hole cards to the river. The flop's Ad pairs the user's
    // Ah, the 2s changes nothing, and the Kh completes the royal flush.
    const std::array<std::string_view, 3> streets[] = {{"10", "HIGH CARD", "Ah"},
                                                       {"9", "PAIR", "Ah Ad"},
                                                       {"9", "PAIR", "Ah Ad"},
                                                       {"1", "ROYAL FLUSH", "Ah Kh Qh Jh Th"}};
    for (const auto& [place, name, hand] : streets) {
        driver.tap(Tags::HAND_INFO);
        EXPECT_THAT(shownTexts(driver, *driver.find<HandInfo>(), HandInfo::FOUND_TEXT_COLOR), ElementsAre(place, name));
        EXPECT_THAT(facesBeside(driver, name), UnorderedElementsAreArray(cards(hand)));
        // The user never holds two pair here, so this row keeps its own example throughout.
        EXPECT_EQ(facesBeside(driver, "TWO PAIR"), cards("3c 3s Ad Ah"));
        // Ten hands of five cards. Cards in the user's row that are no part of his hand lie closed
        // but still count, so the total holds on every street.
        EXPECT_EQ(driver.findAll<PokerCard>().size(), 50U);

        // On the tab that opens it: the touch that closes the sheet must not open it again.
        driver.tapAt(driver.find(Tags::HAND_INFO)->stageBounds().center());
        EXPECT_FALSE(driver.find<HandInfo>());
        driver.dealNextStreet();
    }
    EXPECT_EQ(driver.count(HAND_INFO_OPENED), 4);
    // Closing by a touch does not send this notification; closing by the toggle, as below, does.
    EXPECT_EQ(driver.count(HAND_INFO_CLOSED), 0);

    // The first toggle opens the sheet and the second closes it.
    sendNotification(POKER_ROOM_HAND_INFO_TOGGLE);
    sendNotification(POKER_ROOM_HAND_INFO_TOGGLE);
    EXPECT_EQ(driver.count(HAND_INFO_CLOSED), 1);
}

TEST(OverviewSheet, IsFilledOnceAndOnlyOpensDuringAHand) {
    ControlBarDriver driver;
    driver.tap(Tags::OVERVIEW);
    // The same sheet is held through the whole hand, so that its filling, its lasting content and
    // its disposal can all be seen on it.
    const auto sheet = driver.find<Overview>();
    // Opened before the deal, the sheet is empty, and the deal then fills it while it is open.
    EXPECT_THAT(shownTexts(driver, *sheet), IsEmpty());

    driver.deal();
    EXPECT_THAT(shownTexts(driver, *sheet, Overview::USER_TEXT_COLOR), ElementsAre("5", "Sam", "$", "100", "Table 1"));
    EXPECT_TRUE(driver.find("5 of 5 players left"));
    const auto before = shownTexts(driver, *sheet);
    playToShowdown(driver);
    sendNotification(POKER_ROOM_OVERVIEW_UPDATE);
    // Chips have moved since the deal, yet even a request to update leaves the texts as they were.
    EXPECT_EQ(shownTexts(driver, *sheet), before);

    driver.tapAt({400, 200});
    EXPECT_TRUE(sheet->isDisposed());
    driver.tap(Tags::OVERVIEW);
    // After the showdown the tab opens nothing until the winner's view has been reported as
    // finished.
    EXPECT_FALSE(driver.find<Overview>());

    sendNotification(REPORT_VIEW_FINISH, poker::ViewReport::WINNER);
    driver.tap(Tags::OVERVIEW);
    EXPECT_TRUE(driver.find<Overview>());
}

TEST(OverviewSheet, TournamentListsTheTopEightAndCyclesThePrizes) {
    ControlBarDriver driver({.type = PokerGameTypes::TOURNAMENT});
    driver.deal();
    // The field is enlarged before the sheet is first opened, because a sheet that has been filled
    // does not change any more.
    arrange(driver.game().getPokerGameData())->totalPlayer = 16;
    auto& others = arrange(driver.game().getRoundData())->otherTablePlayers;
    for (const Chips chips : {150, 1'250'000, 120, 900, 500})
        others.push_back(std::make_shared<PlayerDataVO>(PlayerDataVO{
            .name = "Player with " + std::to_string(chips), .hatId = 7, .chipAmount = chips, .tableNumber = 2}));
    // This is the player with 500, who would stand above those with 150 and 120 but must not be
    // listed.
    others.back()->state = PlayerState::DECIDED_TO_LEAVE;

    driver.tap(Tags::OVERVIEW);
    // Relies on the place being the first text of the player's row.
    const auto placeOf = [&](std::string_view name) {
        return shownTexts(driver, *driver.find(name)->parent()).front();
    };
    EXPECT_EQ(placeOf("Player with 1250000"), "1");
    EXPECT_EQ(placeOf("Player with 120"), "8");
    EXPECT_FALSE(driver.find("Sam") || driver.find("Player with 500"));
    // The five at this table and the five added ones: the player who is leaving still counts here.
    EXPECT_TRUE(driver.shows("10 of "));

    // From here the looks fall at 1.5, 4.5, 7.5 and 10.5 seconds, in the middle of each prize's
    // turn instead of at a change. The fourth look expects the first prize again.
    driver.wait(1.5);
    driver.saveScreenshot("hud-tournament");
    for (const auto prize : {"1st place wins $ 832", "2nd place wins $ 672", "3rd place wins $ 512", "1st place"}) {
        EXPECT_TRUE(driver.shows(prize));
        // Exactly one prize may be on show, so the one before it has to be gone.
        EXPECT_EQ(
            std::ranges::count_if(driver.visibleTexts(), [](auto& text) { return text.find("wins") != text.npos; }), 1);
        driver.wait(3);
    }
}

TEST(LastHandSheet, ShowsTheShowdownUntilATouch) {
    ControlBarDriver driver({.bar = Bar::FULL});
    // The bar only reports the tap to its owner; here the test turns that into the request that
    // opens the sheet.
    driver.hud().getOwner()->addEventListener(PokerRoomScreen::LASTHAND_TAP, Owner::none(),
                                              [] { sendNotification(SHOW_LAST_HAND); });
    driver.deal();
    EXPECT_FALSE(driver.canTouch(*driver.find(Tags::LAST_HAND)));
    sendNotification(SHOW_LAST_HAND);
    // No hand has been finished yet, so even a direct request opens nothing.
    EXPECT_FALSE(driver.find<LastHand>());
    playToShowdown(driver);

    // Two touches at different points, and a request to close every popup except one with another
    // name.
    const std::function<void()> closings[] = {[&] {
                                                  driver.tapAt({400, 400});
                                              },
                                              [&] {
                                                  driver.tapAt({20, 200});
                                              },
                                              [] { sendNotification(CLOSE_POPUP_WITH_EXCEPTION, "Other"); }};
    for (const auto& close : closings) {
        driver.tap(Tags::LAST_HAND);
        // This request names the sheet's own mediator as the exception, so the sheet has to
        // survive it.
        sendNotification(CLOSE_POPUP_WITH_EXCEPTION, "LastHandMed");
        driver.wait(0.4);
        const auto sheet = driver.find<LastHand>();
        ASSERT_TRUE(sheet);
        EXPECT_THAT(shownTexts(driver, *sheet, Theme::ORANGE_COLOR), ElementsAre("1"));
        // The four opponents paid 8 each, which makes the 32 in the winner's row. His best five
        // are three aces with the nine and the seven.
        EXPECT_THAT(facesBeside(driver, "32"), UnorderedElementsAreArray(cards("As Ah Ad 9s 7c")));
        // The user's aces, the kings, and nobody's kickers.
        EXPECT_EQ(std::ranges::count(driver.findAll<Quad>(), Color{0xFAFF00}, &Quad::color), 4);

        close();
        EXPECT_FALSE(sheet->isDisposed()) << "it slides away first";
        driver.wait(0.4);
        // It must be gone before the next round of the loop taps the tab again.
        EXPECT_TRUE(sheet->isDisposed());
    }
}

TEST(Sheets, GoWithTheScreen) {
    ControlBarDriver driver;
    driver.deal();
    playToShowdown(driver);
    // Sent directly, the overview's toggle works even after the showdown, when a tap on its tab
    // would not open it.
    for (const auto request : {SHOW_LAST_HAND, POKER_ROOM_OVERVIEW_TOGGLE, POKER_ROOM_HAND_INFO_TOGGLE})
        sendNotification(request);
    ASSERT_TRUE(driver.find<LastHand>() && driver.find<Overview>() && driver.find<HandInfo>());
    sendNotification(CHANGE_SCREEN, ScreenNames::MAIN_MENU);
    driver.wait(0.4);
    EXPECT_FALSE(driver.find<LastHand>() || driver.find<Overview>() || driver.find<HandInfo>());
    // A sheet that goes with its screen does not report that it was closed.
    EXPECT_EQ(driver.count(HAND_INFO_CLOSED), 0);
}

TEST(Sheets, AndTheMenuLeaveAHandPlayable) {
    for (const Size screen : {Size{1280, 720}, {1024, 768}, {800, 480}}) {
        const std::string width = numberToText(screen.width);
        TableGame table({.screen = screen});
        table.startFreeGame({.holeCards = "8c 3s Jc 6d As Ah Ks Kc Qd Tc", .board = "Ad 7c 2d 9s 4h"});
        table.player.playUntil(DEALER_MADE_ACTION);

        // The opponents play on behind the sheet, and the touch that closes it presses no button.
        table.tap(Tags::HAND_INFO);
        // The user's turn has to come up while the sheet covers the table; otherwise no button
        // could be pressed by mistake.
        table.waitUntil([&] { return table.player.isAsked(); });
        table.saveScreenshot("room-hands-" + width);
        // Clears the count, so that the check below sees only what the two closing touches cause.
        table.clearNotifications();
        // Both sheets are closed by a touch right on the fold button, where a touch that went
        // through would end the user's hand.
        const Point fold = table.find(Tags::FOLD)->stageBounds().center();
        table.tapAt(fold);
        table.tap(Tags::OVERVIEW);
        table.saveScreenshot("room-overview-" + width);
        table.tapAt(fold);
        EXPECT_FALSE(table.find<HandInfo>() || table.find<Overview>());
        EXPECT_EQ(table.countOf(PROCESS_USER_ACTION), 0);

        table.tap(MenuAbstract::MENU_BUTTON_NAME);
        table.wait(0.4);
        table.saveScreenshot("room-menu-" + width);
        // The menu is left open on purpose: the hand must still play to its end, and the exit must
        // be out of reach by then.
        table.player.playUntil(ROUND_COMPLETED);
        EXPECT_FALSE(table.canTouch(*table.find(PokerRoomMenu::EXIT_TAP)));
    }
}

void expectLegible(Driver& driver, const Sprite& part, const std::string& screenshotName) {
    SCOPED_TRACE(screenshotName);
    // The picture is taken before the checks, so there is one to look at when they fail.
    driver.saveScreenshot(screenshotName);
    // Width and height have to be scaled alike, within half a percent, or the letters would look
    // stretched.
    EXPECT_NEAR(part.scaleX() / part.scaleY(), 1, 0.005);
    expectReadable(driver, part);
}

void expectAllLegible(const ControlBarSetUp& setUp, const std::string& name,
                      std::string_view language = LanguageList::ENGLISH) {
    SCOPED_TRACE(name);
    ControlBarDriver driver(setUp);
    // If a locale were not recognised, the rest would check the wrong language, so the test stops
    // here.
    ASSERT_EQ(proxy<LanguageProxy>().getCurrentLanguageName(), language) << "as the game reads " << setUp.language;
    driver.deal();
    driver.dealNextStreet();
    driver.ask(12);
    driver.tap(MenuAbstract::MENU_BUTTON_NAME);
    driver.wait(0.4);
    expectLegible(driver, driver.hud(), "hud-bar-" + name);

    driver.tap(Tags::HAND_INFO);
    driver.wait(0.4);
    expectLegible(driver, *driver.find<HandInfo>(), "hud-hands-" + name);
    // Each sheet is closed before the next one opens, so that it is looked at alone.
    driver.tapAt({400, 200});
    driver.tap(Tags::OVERVIEW);
    expectLegible(driver, *driver.find<Overview>(), "hud-overview-" + name);
    driver.tapAt({400, 200});

    // The user's call answers the question asked above. One street was dealt before it, and the
    // three that follow lead to the showdown, without which the last hand has nothing to show.
    driver.tap(Tags::CALL);
    for (int street = 0; street < 3; ++street)
        driver.dealNextStreet();
    sendNotification(SHOW_LAST_HAND);
    driver.wait(0.4);
    expectLegible(driver, *driver.find<LastHand>(), "hud-last-hand-" + name);
}

TEST(Sheets, AndControlsFitEveryScreenShape) {
    for (const Size screen : EVERY_SCREEN)
        expectAllLegible({.screen = screen}, numberToText(screen.width));
}

TEST(Sheets, AndControlsFitEveryLanguage) {
    // The language serves three times: as the locale to start with, as the name of the screenshots
    // and as the name that the game must report.
    for (const auto& language : everyLanguage())
        expectAllLegible({.language = localeOf(language)}, language, language);
}

} // namespace
} // namespace boxcar::test
