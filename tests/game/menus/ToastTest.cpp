#include "game/lang/LanguageProxy.hpp"
#include "game/view/ui/screen/mainmenu/MainMenuScreen.hpp"
#include "game/view/ui/screen/services/Notice.hpp"
#include "game/view/ui/screen/splash/UpsellScreen.hpp"
#include "lang/LanguageManager.hpp"
#include "platform/controls/Button.hpp"
#include "support/GameDriver.hpp"

namespace boxcar::test {
namespace {

/// The shapes of screen that the game is played on, from a wide phone to an old tablet.
constexpr Size SHAPES[] = {{1280, 720}, {1024, 768}, {800, 480}};

/// Each button beneath the toast that a player sees as one. The halves of the poster of the other games are the
/// picture itself, which is tapped anywhere.
std::vector<Ptr<Button>> buttonsBeneath(const GameDriver& game, const Notice& toast) {
    const double posterHalf = Stage::current().stageWidth() * Stage::current().stageHeight() / 4;
    std::vector<Ptr<Button>> buttons;
    for (const auto& object : game.visibleObjects()) {
        if (object.get() == &toast)
            break;
        const auto button = std::dynamic_pointer_cast<Button>(object);
        const Rect area = button ? button->stageBounds() : Rect{};
        if (button && area.width * area.height < posterHalf)
            buttons.push_back(button);
    }
    return buttons;
}

/// The toast, wherever it is, on the stage and over no button.
void expectToastClear(GameDriver& game, const std::string& where) {
    const auto toast = game.find<Notice>();
    ASSERT_TRUE(toast) << where;
    const Rect place = toast->stageBounds();
    EXPECT_TRUE(Stage::current().stageRect().contains(place)) << where;
    bool isClear = true;
    for (const auto& button : buttonsBeneath(game, *toast)) {
        const bool isCovered = !place.intersected(button->stageBounds()).isEmpty();
        EXPECT_FALSE(isCovered) << where << ": over the button " << button->name() << " \"" << button->label() << "\"";
        isClear &= !isCovered;
    }
    if (!isClear)
        game.saveScreenshot("toast-failed-" + where);
}

/// Frame by frame, until it has gone.
void watchToast(GameDriver& game, const std::string& where) {
    game.saveScreenshot("toast-" + where);
    while (game.find<Notice>() && !testing::Test::HasFailure()) {
        expectToastClear(game, where);
        game.step();
    }
}

std::string nameOf(Size shape) {
    return std::to_string(toInt(shape.width)) + "x" + std::to_string(toInt(shape.height));
}

class Toast : public testing::TestWithParam<Size>, public GameDriver {
protected:
    Toast() : GameDriver({.screen = GetParam()}) {}

    const std::string name = nameOf(GetParam());
};

// The store's toast on the splash stays while the main menu and its sign-in question come up under it.
TEST_P(Toast, OnTheSplashStaysClearAsTheMenuComesUnderIt) {
    wait(2);
    tap(PromotionScene::KOT3_AREA);
    watchToast(*this, "splash-" + name);
    EXPECT_EQ(currentScreen(), ScreenNames::MAIN_MENU);
}

// In every language the toasts of the other games' page and of the main menu lie over none of their buttons, nor over
// the menu that BACK leads to at once.
TEST_P(Toast, OnTheOtherGamesPageAndTheMainMenuLiesOverNoButtonInAnyLanguage) {
    toIdleMainMenu();
    for (const auto& language : proxy<LanguageProxy>().getLanguages()) {
        SCOPED_TRACE(language);
        proxy<LanguageProxy>().changeCurrentLanguage(language);
        tap(MainMenuScreen::OPEN_UPSELL);
        for (const auto half : {PromotionScene::KOT2_AREA, PromotionScene::KOT3_AREA}) {
            tap(half);
            step();
            expectToastClear(*this, "upsell-" + name + "-" + language + "-" + std::string(half));
            saveScreenshot("toast-upsell-" + name + "-" + language);
        }
        tap(UpsellScene::BACK_BUTTON);
        watchToast(*this, "back-" + name + "-" + language);
        // Its question comes over the menu while the toast is there; it is asked on some visits only.
        if (shows(translate("ask_gpg_login")))
            tap(translate("cancel"));
        for (const auto button : {MainMenuScreen::FACEBOOK_LIKE, MainMenuScreen::RATE_PROMPT}) {
            tap(button);
            step();
            expectToastClear(*this, "menu-" + name + "-" + language + "-" + std::string(button));
        }
        saveScreenshot("toast-menu-" + name + "-" + language);
        wait(3);
    }
}

// Sent from the table, BACK leads to a fresh table and its menu of chapters, which come up under the toast.
TEST_P(Toast, StaysClearOfTheTableAndItsChaptersAfterBack) {
    toIdleMainMenu();
    tap(MainMenuScreen::START_GAME);
    tap(translate("playPoker"));
    tap(PromotionScene::KOT2_AREA);
    tap(UpsellScene::BACK_BUTTON);
    watchToast(*this, "table-" + name);
    EXPECT_EQ(currentScreen(), ScreenNames::POKER_ROOM);
}

INSTANTIATE_TEST_SUITE_P(EveryShape, Toast, testing::ValuesIn(SHAPES),
                         [](const auto& info) { return nameOf(info.param); });

} // namespace
} // namespace boxcar::test
