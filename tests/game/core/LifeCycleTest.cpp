/*
 * Plays the events by which the system interrupts or ends the game: loss and return of focus, exit
 * and the back key. Each test drives a CoreDriver through them and checks the notifications sent,
 * the two jugglers' clocks, the sound and what storage holds after a reset and a new launch. Saves
 * are made to fail through the database itself, so the real error path runs.
 */
#include "game/core/CoreDriver.hpp"
#include "game/currency/CurrencyProxy.hpp"
#include "game/options/OptionsProxy.hpp"
#include "game/sound/SoundManagerDataVO.hpp"
#include "game/sound/SoundNames.hpp"
#include "game/util/PokerJuggler.hpp"
#include "game/util/StageJuggler.hpp"
#include "lang/LanguageManager.hpp"
#include "support/Recording.hpp"

#include <gmock/gmock.h>

namespace boxcar::test {
namespace {

using namespace NotificationList;
using testing::ElementsAre;

class LifeCycleTest : public testing::Test {
protected:
    // Clears the notifications last, so that the counts in a test start after the account was
    // made.
    void startWithAccount() {
        game.launchToMainMenu();
        game.createAccount();
        game.clearNotifications();
    }

    // The trigger makes each UPDATE of accounts fail with this message until it is dropped. Being
    // temporary, it belongs to the open connection and is not written to the save file.
    void fillTheDisk() {
        game.database().execute(
            "CREATE TEMP TRIGGER full BEFORE UPDATE ON accounts BEGIN SELECT RAISE(FAIL, 'the disk is full'); END");
    }

    static int cash() { return proxy<CurrencyProxy>().getTotalCash(); }

    CoreDriver game;
};

TEST_F(LifeCycleTest, TheBackgroundSavesAndStopsClocksAndSoundUntilTheReturn) {
    startWithAccount();
    sendNotification(START_BACKGROUND_MUSIC, SoundManagerDataVO{.soundName = SoundNames::MENU_BACKGROUND});
    int fired = 0;
    // Both calls are due after 3 s of running time: 1 s passes before the background and 1.9 s
    // while recording after the return, which makes 2.9 s, so neither has fired. The last 0.2 s
    // brings 3.1 s and both fire. The 5 s in the background must not count.
    StageJuggler::instance().delayedCallInMS(
        Owner::none(), [&] { ++fired; }, 3000);
    PokerJuggler::instance().delayedCallInMS(
        Owner::none(), [&] { ++fired; }, 3000);
    game.wait(1);

    game.clearNotifications();
    game.runtime().setActive(false);
    EXPECT_THAT(game.notifications(), ElementsAre(SAVE_GAME, CLOUD_AUTO_BACKUP, SAVE_AGE_LOCK, STAGE_DEACTIVATED));
    EXPECT_FALSE(game.runtime().keepsAwake());
    game.wait(5);
    EXPECT_EQ(deviation(record(200)), 0);

    game.runtime().setActive(true);
    EXPECT_EQ(game.countOf(LOAD_GAME), 1);
    // Still the one save from leaving; the return loads but does not save again.
    EXPECT_EQ(game.countOf(SAVE_GAME), 1);
    EXPECT_TRUE(game.runtime().keepsAwake());
    EXPECT_GT(deviation(record(1900)), 0.01);
    EXPECT_EQ(fired, 0);
    game.wait(0.2);
    EXPECT_EQ(fired, 2);
}

TEST_F(LifeCycleTest, ClocksMadeInTheBackgroundWaitForTheFocus) {
    game.launch();
    game.runtime().setActive(false);
    // The focus is lost before this first step, so the clocks must come up stopped.
    game.step();
    EXPECT_FALSE(Stage::current().isStarted());
    EXPECT_FALSE(StageJuggler::instance().canRun());
    EXPECT_FALSE(PokerJuggler::instance().canRun());

    game.runtime().setActive(true);
    EXPECT_TRUE(Stage::current().isStarted());
    EXPECT_TRUE(PokerJuggler::instance().canRun());
    EXPECT_EQ(game.countOf(LOAD_GAME), 0);
}

TEST_F(LifeCycleTest, AFailedSaveIsNotFollowedByAReloadButByAnotherTry) {
    startWithAccount();
    proxy<CurrencyProxy>().addCash(77);
    const int won = cash();
    fillTheDisk();
    game.runtime().setActive(false);
    EXPECT_TRUE(game.hasLogged("the disk is full"));
    EXPECT_FALSE(StageJuggler::instance().canRun());

    // The disk must work again before the return, because that is when the save is tried once
    // more. The cash must neither fall back to the stored amount then nor be missing after the
    // relaunch.
    game.database().execute("DROP TRIGGER full");
    game.runtime().setActive(true);
    EXPECT_EQ(cash(), won);
    game.reset();
    game.launch();
    EXPECT_EQ(cash(), won);
}

TEST_F(LifeCycleTest, AFailedSaveAtExitIsAFailedExit) {
    startWithAccount();
    fillTheDisk();
    sendNotification(HANDLE_EXIT_APP);
    EXPECT_EQ(game.runtime().exitCode(), 1);
    EXPECT_TRUE(game.hasLogged("the disk is full"));
}

TEST_F(LifeCycleTest, OptionsThatNoPopupStoredAreStoredOnLeaving) {
    game.launchToMainMenu();
    // Leaving with unchanged options must not write, so the id stays the same.
    const auto saves = proxy<DBConnectorProxy>().getSaveID();
    game.runtime().setActive(false);
    game.runtime().setActive(true);
    EXPECT_EQ(proxy<DBConnectorProxy>().getSaveID(), saves);

    proxy<OptionsProxy>().setGameSpeed(PokerGameSpeed::SPEED3);
    game.runtime().setActive(false);
    game.reset();
    game.launchToMainMenu();
    EXPECT_EQ(PokerJuggler::instance().pokerTimeScale(), 2);

    proxy<OptionsProxy>().setMusicVolume(1);
    // The second way out: exiting must store changed options just as losing the focus does.
    game.runtime().raiseExiting();
    game.reset();
    game.launch();
    EXPECT_EQ(proxy<OptionsProxy>().getMusicVolume(), 1);
}

TEST_F(LifeCycleTest, TheBackKeyLeavesAtOnceOnlyBeforeTheGameHasStarted) {
    game.launch();
    game.step();
    game.pressBack();
    EXPECT_EQ(game.runtime().exitCode(), 0);

    game.reset();
    startWithAccount();
    game.pressBack();
    EXPECT_TRUE(game.shows(translate("exitApplicationConfirmationText")));
    game.wait(1);
    game.saveScreenshot("exit-confirmation");
    game.tap(translate("no"));
    game.wait(1);
    // No exit code means that the game is still running after "no".
    EXPECT_FALSE(game.runtime().exitCode());

    game.pressBack();
    game.tap(translate("yes"));
    game.waitUntil([&] { return game.runtime().exitCode().has_value(); });
    EXPECT_EQ(game.runtime().exitCode(), 0);
    EXPECT_EQ(game.countOf(SAVE_GAME), 1);
}

} // namespace
} // namespace boxcar::test
