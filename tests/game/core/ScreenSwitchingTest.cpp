/*
 * Sends screen requests as notifications and checks what a change does: the order of its steps,
 * the removal of the old view and its mediator, and the guards against repeated, overlapping and
 * failing requests. Each test starts in the main menu. A request is finished when sendNotification
 * returns, so the results are read straight after it; just the timers need waiting.
 */
#include "game/core/CoreDriver.hpp"
#include "game/day/DayProxy.hpp"
#include "game/screen/ScreenProxy.hpp"
#include "game/util/PokerJuggler.hpp"
#include "game/util/StageJuggler.hpp"

#include <gmock/gmock.h>

namespace boxcar::test {
namespace {

using namespace NotificationList;
using namespace ScreenNames;
using testing::ElementsAre;

class ScreenSwitchingTest : public testing::Test {
protected:
    ScreenSwitchingTest() {
        game.launchToMainMenu();
        game.clearNotifications();
    }

    static void request(std::string_view screen) { sendNotification(CHANGE_SCREEN, screen); }
    // Finds the view through the mediator registered under the screen's name, so that screen must
    // be the current one.
    static Ptr<BaseScreen> viewOf(std::string_view screen) { return mediator<BaseScreenMed>(screen).viewComponent(); }

    CoreDriver game;
};

TEST_F(ScreenSwitchingTest, AChangeDisposesTheOldScreenAndTheRoomOpensItsLessonMenu) {
    // Kept from before the change, because afterwards the mediator is gone and the old view could
    // not be reached.
    const auto menu = viewOf(MAIN_MENU);
    request(POKER_ROOM);
    EXPECT_THAT(game.notifications(),
                ElementsAre(CHANGE_SCREEN, REMOVE_CURRENT_AD, CLOSE_POPUP_WITH_EXCEPTION, CHANGE_SCREEN_ALLOWED,
                            OPEN_LOADING_SCREEN, CLOSE_PREVIOUS_SCREEN, CLOSE_LOADING_SCREEN, CHANGE_SCREEN_COMPLETED,
                            OPEN_TUTORIAL_SELECTION_POPUP));
    EXPECT_TRUE(menu->isDisposed());
    EXPECT_FALSE(Facade::instance().hasMediator(MAIN_MENU));
    EXPECT_THAT(Stage::current().root()->children(), ElementsAre(viewOf(POKER_ROOM)));
    EXPECT_EQ(proxy<ScreenProxy>().getPrevScreenName(), MAIN_MENU);
}

TEST_F(ScreenSwitchingTest, OnlyAForcedRequestRebuildsTheScreenThatIsShown) {
    const auto menu = viewOf(MAIN_MENU);
    request(MAIN_MENU);
    EXPECT_TRUE(game.hasLogged("changeScreen:Same screen"));
    EXPECT_EQ(viewOf(MAIN_MENU), menu);

    // The suffix turns the request into a forced one. The menu is then its own previous screen.
    request("MainMenuScreenMed_FORCE");
    EXPECT_NE(viewOf(MAIN_MENU), menu);
    EXPECT_EQ(proxy<ScreenProxy>().getPrevScreenName(), MAIN_MENU);
}

TEST_F(ScreenSwitchingTest, ARequestDuringAChangeIsDroppedAndLeavingTheRoomStillPurgesItsClock) {
    game.whileBuilding = [] { request(UPSELL); };
    request(POKER_ROOM);
    EXPECT_TRUE(game.hasLogged("Wait screen change process to finish, currentScreenName=UpsellScreenMed"));
    EXPECT_EQ(game.screen(), POKER_ROOM);

    // Both calls are due after 1 s and the wait is 2 s, so "app" alone shows that leaving purged
    // the table's clock and spared the other.
    std::string fired;
    PokerJuggler::instance().delayCall(Owner::none(), 1, [&] { fired += "table"; });
    StageJuggler::instance().delayCall(Owner::none(), 1, [&] { fired += "app"; });
    request(MAIN_MENU);
    game.wait(2);
    EXPECT_EQ(fired, "app");
}

TEST_F(ScreenSwitchingTest, AScreenThatFailsToBuildDoesNotBlockTheOthers) {
    game.whileBuilding = [] { throw std::runtime_error("no table"); };
    // The error reaches the sender, and neither a half-made room nor a lasting block on changes
    // may remain.
    EXPECT_THROW(request(POKER_ROOM), std::runtime_error);
    request(MAIN_MENU);
    EXPECT_EQ(game.screen(), MAIN_MENU);
    EXPECT_FALSE(Facade::instance().hasMediator(POKER_ROOM));
}

TEST_F(ScreenSwitchingTest, AdsAroundTheRoomAreAskedForFromTheFourthAndFifthDay) {
    // Day 3 gives no ad for a trip to the room and back, day 4 gives one and day 5 two.
    for (const auto& [day, ads] : {std::pair{3, 0}, {4, 1}, {5, 2}}) {
        proxy<DayProxy>().init({.currentDay = day});
        game.clearNotifications();
        request(POKER_ROOM);
        request(MAIN_MENU);
        EXPECT_EQ(game.countOf(SHOW_AD), ads) << day;
    }
}

} // namespace
} // namespace boxcar::test
