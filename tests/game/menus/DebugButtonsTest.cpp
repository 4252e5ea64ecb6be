/*
 * Tries the debug bar on a live game and reads the effect from the configuration, the proxies and
 * the notifications sent. The fixture puts the bar on the stage's overlay and registers its
 * mediator by hand, once the main menu is idle, so each test can tap the buttons straight away.
 */
#include "game/view/ui/DebugButtons.hpp"

#include "MenuDriver.hpp"
#include "game/GameConfig.hpp"
#include "game/currency/CurrencyProxy.hpp"
#include "game/trophy/TrophyProxy.hpp"
#include "game/view/med/DebugButtonsMed.hpp"
#include "game/view/ui/screen/mainmenu/MainMenuScreen.hpp"
#include "platform/display/Stage.hpp"

namespace boxcar::test {
namespace {

using namespace NotificationList;

class DebugBar : public MenuDriver {
protected:
    DebugBar() {
        toIdleMainMenu();
        bar = Stage::current().overlay().add<DebugButtons>();
        Facade::instance().registerMediator(create<DebugButtonsMed>(bar));
    }

    Ptr<DebugButtons> bar;
};

TEST_F(DebugBar, TogglesCheatingAndItself) {
    saveScreenshot("debug-bar");
    tap("Cheat OFF");
    EXPECT_TRUE(GameConfig::instance().CHEAT_MODE);
    tap("hide");
    EXPECT_FALSE(find("cheat"));
    tap("hide");
    tap("Cheat ON");
    EXPECT_FALSE(GameConfig::instance().CHEAT_MODE);
}

TEST_F(DebugBar, WinsOnlyARunningGame) {
    // On the menu there is no game to win, so the tap must send nothing; the same tap at the table
    // sends exactly one notification.
    tap("win poker");
    EXPECT_EQ(countOf(FINISH_POKER_GAME), 0);
    tap(MainMenuScreen::START_GAME);
    tap("win poker");
    EXPECT_EQ(countOf(FINISH_POKER_GAME), 1);
}

TEST_F(DebugBar, OffersTrophiesLossesAndAnyNotification) {
    tap(MainMenuScreen::START_GAME);
    // The step is added before the value is passed, so the buttons stand at x 181, 247 and 313.
    for (double x = 115; const std::string id : {"trophy", "losechips", "somethingElse"})
        bar->showDebugOption(id, id, x += 66, 40);

    const auto cashBefore = proxy<CurrencyProxy>().getTotalCash();
    tap("losechips");
    EXPECT_EQ(proxy<CurrencyProxy>().getTotalCash(), cashBefore - 500);
    tap("somethingElse");
    EXPECT_EQ(countOf("somethingElse"), 1);

    for (int round = 0; round < 40; ++round)
        tap("trophy");
    for (const auto& trophy : proxy<TrophyProxy>().getAllTrophies()) {
        // Comparing the two conditions checks both directions: forty taps give a rank to each
        // trophy that is not SPECIAL, while a SPECIAL one stays at 0.
        EXPECT_EQ(trophy->rank == 0, trophy->type == TrophyType::SPECIAL) << trophy->name;
        auto thresholds = trophy->progressValues;
        EXPECT_GE(TrophyProxy::getTrophyRank(trophy->progressCount, thresholds), trophy->rank);
    }
}

} // namespace
} // namespace boxcar::test
