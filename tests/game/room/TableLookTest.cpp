/*
 * Plays scripted poker hands through the table screen and checks which views are left on it. One
 * test stops while the user is asked to act and checks that cards, bets and player boxes lie
 * inside the stage; the other plays on to the payout and expects cards and chips to be gone. Both
 * use the same fixed cards, so the number of views is known beforehand.
 */
#include "game/room/TableFixture.hpp"
#include "game/view/ui/screen/roompoker/element/PokerCard.hpp"
#include "game/view/ui/screen/roompoker/element/PokerGameBetField.hpp"
#include "platform/display/Stage.hpp"
#include "support/Everywhere.hpp"

namespace boxcar::test {
namespace {

using enum DecisionType;
using Move = TablePlayer::Move;

constexpr std::string_view HOLE_CARDS = "8c 3s Jc 6d As Th Ks Kh Qd Tc", BOARD = "Ad Td 2d 9s Qh";

/// Waits, and with BOXCAR_SCREENSHOTS leaves a frame sequence behind.
void film(Driver& driver, const std::string& name, int frames, double interval) {
    // Numbering from 10 keeps two digits for up to 90 frames, so names sort in order: twelve
    // frames of "deal" run from deal-10 to deal-21.
    for (int frame = 0; frame < frames; ++frame) {
        driver.saveScreenshot(name + "-" + std::to_string(10 + frame));
        driver.wait(interval);
    }
}

template <class View>
void expectOnStage(const Driver& driver, std::size_t count) {
    const Rect stage{0, 0, Stage::current().stageWidth(), Stage::current().stageHeight()};
    EXPECT_EQ(driver.findAll<View>().size(), count);
    for (const auto& view : driver.findAll<View>())
        EXPECT_TRUE(stage.contains(view->stageBounds())) << textsIn(*view).front();
}

TEST(TableLookTest, CardsBetsAndBoxesFitEveryShapeOfScreen) {
    for (const Size screen : EVERY_SCREEN) {
        TableGame table({.screen = screen});
        table.sitDown({HOLE_CARDS, BOARD});
        table.opponent(3, RAISE, 24);
        table.opponent(4, ALL_IN, 200);
        table.opponent(0, FOLD);
        table.opponent(1, FOLD);
        for (int street = 0; street < 3; ++street)
            table.dealStreet();
        sendNotification(SHOW_ACTIVE_PLAYER, TableGame::USER);
        table.askUser();
        table.wait(0.5);

        table.saveScreenshot("table-" + numberToText(screen.width));
        // Five board cards after three streets, plus two each for the three players who have not
        // folded, make 11.
        expectOnStage<PokerCard>(table, 11);
        expectOnStage<PokerGameBetField>(table, 4);
        expectOnStage<PokerPlayerState>(table, 5);
    }
}

TEST(TableLookTest, AHandLeavesNothingOnTheTable) {
    TableGame table;
    table.setSpeed(PokerGameSpeed::SPEED2);
    table.createGame({HOLE_CARDS, BOARD});
    table.enterRoom();
    table.saveScreenshot("room");
    sendNotification(START_POKER_GAME);
    // Filming also passes game time: 12 frames of 0.25 give the deal three seconds before the
    // raise arrives.
    film(table, "deal", 12, 0.25);
    sendNotification(PROCESS_USER_ACTION, ProcessUserActionParamVO{RAISE, 24, 3});
    film(table, "raise", 12, 0.1);
    table.opponent(4, CALL, 24);
    sendNotification(PROCESS_USER_ACTION, ProcessUserActionParamVO{FOLD, 0, 0});
    film(table, "fold", 6, 1.0 / 6);
    table.opponent(1, CALL, 20);
    table.user(Move::CALL);
    sendNotification(SET_NEXT_DEALER_STATE);
    table.wait(0.8);
    film(table, "flop", 12, 0.1);
    table.dealStreet();
    table.dealStreet();

    // One below the maximum, so the round now ending brings the counter to its limit. Another hand
    // would put new cards on the table and break the checks below.
    StatusInfo::instance().TUTORIAL_ROUNDS_PLAYED = StatusInfo::TUTORIAL_MAX_ROUNDS - 1;
    table.game().letLessonDecide(false);
    sendNotification(SET_NEXT_DEALER_STATE);
    film(table, "payout", 12, 0.4);
    table.wait(1);
    table.saveScreenshot("end");
    EXPECT_EQ(table.find<PokerCard>(), nullptr);
    EXPECT_EQ(table.find(PokerGameBetField::CHIPS_TEXTURE), nullptr);
    table.player.expectEnginesNumbers();
}

} // namespace
} // namespace boxcar::test
