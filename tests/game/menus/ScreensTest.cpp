/*
 * Plays the splash and the main menu as a user would: tests tap controls, advance a driven clock
 * and then read back what the game did. Two records carry most results. takeSent returns the sent
 * notifications that are on the given list, and takeActions returns the tracking strings together
 * with the API actions named in listenFor, so both show order as well as presence. Clearing the
 * notifications just before the step of interest keeps earlier traffic out of the result. Splash
 * tests start on the splash, while the MainMenu fixture first walks to the menu and lets it come
 * to rest.
 */
#include "MenuDriver.hpp"
#include "base/AppScope.hpp"
#include "game/account/AccountProxy.hpp"
#include "game/view/ui/TutorialSelection.hpp"
#include "game/view/ui/screen/interactive/Confirm.hpp"
#include "game/view/ui/screen/mainmenu/MainMenuScene.hpp"
#include "game/view/ui/screen/mainmenu/MainMenuScreen.hpp"
#include "game/view/ui/screen/services/AchievementsPanel.hpp"
#include "game/view/ui/screen/services/Notice.hpp"
#include "game/view/ui/screen/splash/UpsellScreen.hpp"
#include "lang/LanguageManager.hpp"
#include "platform/display/AtlasDecoder.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TexturePage.hpp"
#include "platform/services/Deployment.hpp"

namespace boxcar::test {
namespace {

using namespace NotificationList;
using APIActionList::GOOGLE_PLAY_SERVICES_LOGIN_REQUEST;

using Splash = MenuDriver;

// Time in the background must not count. The foreground waits add up to 1 + 1.8 = 2.8 seconds, so
// the splash is still up in spite of the 60 seconds spent inactive; the next 0.4 makes 3.2, past
// the limit of three.
TEST_F(Splash, LastsThreeSecondsOfForegroundTime) {
    wait(1);
    runtime().setActive(false);
    wait(60);
    runtime().setActive(true);
    wait(1.8);
    EXPECT_EQ(currentScreen(), ScreenNames::SPLASH);
    EXPECT_TRUE(shows("Loading..."));
    wait(0.4);
    EXPECT_EQ(currentScreen(), ScreenNames::MAIN_MENU);
    // The long wait would bring out a second launch: the exact list below fails if either
    // notification is sent again or if they change places.
    wait(5);
    EXPECT_THAT(takeSent({INITIALIZE_PROXIES_AFTER_FIRST_LOAD, LAUNCH_GAME}),
                ElementsAre(INITIALIZE_PROXIES_AFTER_FIRST_LOAD, LAUNCH_GAME));
}

TEST_F(Splash, ItsFirstFrameWaitsOnlyForThePagesThatItShows) {
    // The first, fourth and fifth atlases, and those before them; the rest follow once the frame is on the screen.
    const int before = appScoped<AtlasDecoder>().takenCount();
    ASSERT_TRUE(Stage::current().drawIfChanged());
    EXPECT_EQ(appScoped<AtlasDecoder>().takenCount() - before, 5);
    EXPECT_TRUE(TexturePage::hasWaitingPages());
    // One step after the first draw is enough to finish the waiting pages.
    step();
    EXPECT_FALSE(TexturePage::hasWaitingPages());
    // The lighter pages of this screen leave room to unpack a few more ahead, but not all of them.
    EXPECT_LT(appScoped<AtlasDecoder>().takenCount() - before, 16) << "the rest go straight into their textures";
    EXPECT_FALSE(Stage::current().drawIfChanged()) << "what it showed has not changed";
}

// The right half is tapped before the left, so the order of the links proves that each half opens
// its own store. The tap on the loading text comes last and must add neither a link nor an action.
TEST_F(Splash, EachHalfOpensItsStoreAndTheBarNone) {
    Deployment::instance().set("kot2StoreLink", "https://example.org/single");
    Deployment::instance().set("kot3StoreLink", "https://example.org/multi");
    listenFor({});
    tapAt(find(translate("multiPlayer"))->stageBounds().center());
    tapAt(find(translate("singlePlayer"))->stageBounds().center());
    tapAt(find("Loading...")->stageBounds().center());
    EXPECT_THAT(runtime().openedLinks(), ElementsAre("https://example.org/multi", "https://example.org/single"));
    EXPECT_THAT(takeActions(), ElementsAre("Upsell:Click:KOT3:GP", "Upsell:Click:KOT2:GP"));
}

// Starts each test from a menu at rest, so that the opening animations don't mix with what the
// test measures.
class MainMenu : public MenuDriver {
protected:
    MainMenu() { toIdleMainMenu(); }

    // Reads the signed-in state from the icons on the stage. The four names form two pairs, and
    // within a pair exactly one icon may be there; both pairs must also agree. An active sign-in
    // button beside an inactive achievements icon still returns true, but the expectations inside
    // fail the test.
    bool looksSignedIn() const {
        const bool isActive = find("MM_button_GP_active") != nullptr;
        EXPECT_EQ(find("MM_button_GP_inactive") == nullptr, isActive);
        EXPECT_EQ(find("icon_achievements_active") != nullptr, isActive);
        EXPECT_EQ(find("icon_achievements") == nullptr, isActive);
        return isActive;
    }
};

TEST_F(MainMenu, DrawsNoFramesWhileIdle) {
    EXPECT_TRUE(shows("v " + runtime().descriptor().versionNumber));
    // Uses up any redraw still owed from reaching the menu; otherwise the first pass of the loop
    // could report a frame that has nothing to do with idling.
    step();
    Stage::current().drawIfChanged();
    for (int frame = 0; frame < 150; ++frame) {
        // The assertion stops at the first drawn frame, so a menu that keeps redrawing gives one
        // failure and not 150.
        step();
        ASSERT_FALSE(Stage::current().drawIfChanged());
    }
}

TEST_F(MainMenu, LearnMakesAnAccountOnlyOnceAndOpensTheTable) {
    listenFor({});
    clearNotifications();
    tap(MainMenuScreen::START_GAME);
    EXPECT_THAT(takeSent({CREATE_ACCOUNT, START_TUTORIAL, CREATE_TUTORIAL_GAME, CHANGE_SCREEN}),
                ElementsAre(CREATE_ACCOUNT, START_TUTORIAL, CREATE_TUTORIAL_GAME, CHANGE_SCREEN));
    EXPECT_EQ(currentScreen(), ScreenNames::POKER_ROOM);
    EXPECT_THAT(takeActions(), ElementsAre("MainMenu:ClickedPlay"));

    // The account outlives the restart, and the second tap has to use it: another one made beside
    // it would bring the count to 2.
    restart();
    toIdleMainMenu();
    tap(MainMenuScreen::START_GAME);
    EXPECT_EQ(proxy<AccountProxy>().getAllAccounts().size(), 1U);
}

TEST_F(MainMenu, PlayLeadsToTheUpsellScreenAndBack) {
    listenFor({});
    tap(MainMenuScreen::OPEN_UPSELL);
    // Beside the offline game's heading stands the online game's, not the words of the buttons that lead here.
    EXPECT_TRUE(find(translate("offlinePoker")) && find(translate("onlinePoker")));
    EXPECT_FALSE(find(translate("playPoker")));
    tap(UpsellScene::KOT2_AREA);
    EXPECT_TRUE(find<Notice>());
    wait(0.5);
    saveScreenshot("upsell-notice");
    EXPECT_THAT(takeActions(), ElementsAre("Upsell:Show:MainMenu", "Upsell:Click:KOT2:GP"));

    clearNotifications();
    tap(UpsellScene::BACK_BUTTON);
    // START_TUTORIAL is on the list in order to be absent from the result. Coming from the menu,
    // the way back changes the screen and starts no tutorial, unlike the way back from the table.
    EXPECT_THAT(takeSent({START_TUTORIAL, CHANGE_SCREEN}), ElementsAre(CHANGE_SCREEN));
    EXPECT_EQ(currentScreen(), ScreenNames::MAIN_MENU);
}

// The upsell screen is entered from the table here, so its back button has to rebuild the table:
// tutorial, game, screen and then the chapter popup, in that order.
TEST_F(MainMenu, TheUpsellScreenLeadsBackToAFreshTable) {
    tap(MainMenuScreen::START_GAME);
    tap(translate("playPoker"));
    clearNotifications();
    tap(UpsellScene::BACK_BUTTON);
    EXPECT_THAT(takeSent({START_TUTORIAL, CREATE_TUTORIAL_GAME, CHANGE_SCREEN, OPEN_TUTORIAL_SELECTION_POPUP}),
                ElementsAre(START_TUTORIAL, CREATE_TUTORIAL_GAME, CHANGE_SCREEN, OPEN_TUTORIAL_SELECTION_POPUP));
}

/// Asked over the menu only: a question that came over the next screen would take the taps meant for it.
TEST_F(MainMenu, EverySignedOutVisitAsksToSignInOverTheMenuOnly) {
    // Begins a new visit to the menu and leaves it again at once, before its question is due. The
    // three seconds that follow would be long enough for a question left running to appear over
    // the upsell screen.
    tap(MainMenuScreen::OPEN_UPSELL);
    tap(UpsellScene::BACK_BUTTON);
    clearNotifications();
    tap(MainMenuScreen::OPEN_UPSELL);
    wait(3);
    EXPECT_FALSE(find<Confirm>()) << "over the other games";
    // The popup alone is not proof enough, since a question could have been sent without being
    // displayed yet.
    EXPECT_EQ(countOf(NotificationList::INTERACTIVE_CONFIRM), 0);
    tap(UpsellScene::BACK_BUTTON);
    // Brackets the delay of the question, counted from the return to the menu: nothing after 1.5
    // seconds, and there after 1.5 + 0.6 = 2.1.
    wait(1.5);
    EXPECT_FALSE(find<Confirm>());
    wait(0.6);
    saveScreenshot("sign-in-question");
    tap("Sign in");
    wait(0.5);
    EXPECT_TRUE(looksSignedIn());

    // Once signed in, a visit stays free of the question. Three seconds is well past the 2.1 by
    // which it came before.
    tap(MainMenuScreen::OPEN_UPSELL);
    tap(UpsellScene::BACK_BUTTON);
    wait(3);
    EXPECT_FALSE(find<Confirm>());

    // The sign-in has to survive a restart, and with it the silence of the question.
    restart();
    toMainMenu();
    wait(3);
    EXPECT_TRUE(looksSignedIn());
    EXPECT_FALSE(find<Confirm>());
}

TEST_F(MainMenu, AQuickTapOnLearnLeavesTheChapterListFreeOfTheSignInQuestion) {
    // A new visit to the menu.
    tap(MainMenuScreen::OPEN_UPSELL);
    tap(UpsellScene::BACK_BUTTON);
    clearNotifications();
    // Half a second is well short of the time at which the question comes, so the tap on Learn
    // gets in first.
    wait(0.5);
    tap(MainMenuScreen::START_GAME);
    waitUntil([&] { return find<TutorialSelection>() != nullptr; }, "the chapter list");
    // Runs past the moment at which the question would have come had the player stayed on the
    // menu.
    wait(3);
    EXPECT_FALSE(find<Confirm>());
    saveScreenshot("chapter-list-after-a-quick-learn");
    // Nor waiting in the queue for the list to close.
    EXPECT_EQ(countOf(NotificationList::INTERACTIVE_CONFIRM), 0);
}

TEST_F(MainMenu, SignsInShowsAchievementsAndSignsOut) {
    // Both controls sign a signed-out player in. Each round ends with a sign-out, which the second
    // round relies on for its first expectation.
    for (const auto wayIn : {MainMenuScreen::GOOGLE_PLAY_GAME_SERVICES_SIGNIN, MainMenuScreen::ACHIEVEMENTS}) {
        EXPECT_FALSE(looksSignedIn());
        tap(wayIn);
        wait(0.5);
        EXPECT_TRUE(looksSignedIn());
        // The tap on achievements that signed the player in does not also open the panel; that
        // takes a second tap.
        EXPECT_FALSE(find<AchievementsPanel>());

        tap(MainMenuScreen::ACHIEVEMENTS);
        wait(0.5);
        EXPECT_TRUE(find<AchievementsPanel>());
        saveScreenshot("menu-achievements");
        tap("Close");
        tap(MainMenuScreen::GOOGLE_PLAY_GAME_SERVICES_SIGNOUT);
        wait(0.5);
    }
}

// For each of the two taps the API action is recorded before the tracking string of the click. A
// signed-out player who taps Rate gets a request to log in.
TEST_F(MainMenu, RateAsksForSignInAndLikeOpensThePage) {
    listenFor({GOOGLE_PLAY_SERVICES_LOGIN_REQUEST, APIActionList::FACEBOOK_LIKE});
    tap(MainMenuScreen::RATE_PROMPT);
    tap(MainMenuScreen::FACEBOOK_LIKE);
    EXPECT_THAT(takeActions(), ElementsAre(GOOGLE_PLAY_SERVICES_LOGIN_REQUEST, "MainMenu:ClickedRate",
                                           APIActionList::FACEBOOK_LIKE, "MainMenu:ClickedLike"));
    wait(0.5);
    saveScreenshot("menu-notice");
}

TEST_F(MainMenu, AnswersTheControlsThatItDoesNotShow) {
    const auto scene = find<MainMenuScene>();
    listenFor({GOOGLE_PLAY_SERVICES_LOGIN_REQUEST, APIActionList::SHOW_ACHIEVEMENTS});
    // These ids are handed straight to the scene, as there is no control on the stage to tap. The
    // order of the recorded actions ties the first id to the achievements and the second to the
    // login request.
    scene->handleTap(MainMenuScreen::GAME_CIRCLE);
    scene->handleTap(MainMenuScreen::LEADERBOARD);
    EXPECT_THAT(takeActions(), ElementsAre(APIActionList::SHOW_ACHIEVEMENTS, GOOGLE_PLAY_SERVICES_LOGIN_REQUEST));

    // Gives the bar half a second to move, then takes it as present if the centre of its rate
    // button lies within the stage.
    const auto isBarIn = [this] {
        wait(0.5);
        return Stage::current().stageRect().contains(find(MainMenuScreen::RATE_PROMPT)->stageBounds().center());
    };
    const std::tuple<std::string_view, std::string_view, bool> controls[] = {
        {MainMenuScene::OPEN_SUPPORT_WINDOW, OPEN_SUPPORT_WINDOW, true},
        {MainMenuScreen::OTHER_MENU_SCREEN, INITIALIZE_OTHER_MENU_POPUP, false},
        {MainMenuScreen::OTHER_PLAYER_SCREEN, INITIALIZE_CREATE_NEW_PLAYER_POPUP, false},
    };
    for (const auto& [id, answer, barStays] : controls) {
        // Brings the bar back before each control, because the one before may have sent it away.
        // Without this the third case would start with the bar already out and prove nothing.
        sendNotification(SHOW_MAIN_MENU_BAR);
        scene->handleTap(id);
        EXPECT_EQ(countOf(answer), 1) << id;
        EXPECT_EQ(isBarIn(), barStays) << id;
    }
}

// No must leave the application running and the exit button usable, since the same button is
// tapped again for the answer Yes, which exits with code 0.
TEST_F(MainMenu, ExitsOnlyAfterYes) {
    tap(MainMenuScene::EXIT_BUTTON);
    saveScreenshot("exit-question");
    tap("No");
    EXPECT_FALSE(runtime().exitCode());
    tap(MainMenuScene::EXIT_BUTTON);
    tap("Yes");
    EXPECT_EQ(runtime().exitCode(), 0);
}

} // namespace
} // namespace boxcar::test
