/*
 * Walks a running game through its menus and judges the pictures: whether they fit and can be
 * read, whether both atlas sets and both painters agree, and whether visits leave objects behind.
 * visitEverything holds the route and hands each view to a Look callback, so one walk can inspect,
 * collect bitmaps or merely draw. The route starts at the idle main menu and must end there,
 * because some tests repeat it within one game. Comparisons pair pictures by position and so need
 * both runs to take them in the same order.
 */
#include "game/NotificationList.hpp"
#include "game/asset/AssetProxy.hpp"
#include "game/lang/LanguageProxy.hpp"
#include "game/system/ApplicationDataProxy.hpp"
#include "game/tip/TipProxy.hpp"
#include "game/tutorial/TutorialId.hpp"
#include "game/view/med/popup/AgeLockMed.hpp"
#include "game/view/ui/AgeLockTextInput.hpp"
#include "game/view/ui/Instructions.hpp"
#include "game/view/ui/Tip.hpp"
#include "game/view/ui/screen/mainmenu/AgeLock.hpp"
#include "game/view/ui/screen/mainmenu/Language.hpp"
#include "game/view/ui/screen/mainmenu/MainMenuScene.hpp"
#include "game/view/ui/screen/mainmenu/MainMenuScreen.hpp"
#include "game/view/ui/screen/mainmenu/Options.hpp"
#include "game/view/ui/screen/splash/UpsellScreen.hpp"
#include "lang/LanguageManager.hpp"
#include "platform/animation/Juggler.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/display/TexturePage.hpp"
#include "platform/runtime/Files.hpp"
#include "platform/runtime/System.hpp"
#include "platform/runtime/Window.hpp"
#include "support/Everywhere.hpp"
#include "support/GameDriver.hpp"
#include "support/LessonPlayer.hpp"
#include "support/Looks.hpp"
#include "support/PictureDifferences.hpp"
#include "support/TemporaryDirectory.hpp"

#include <cmath>
#include <gmock/gmock.h>
#include <set>

namespace boxcar::test {
namespace {

using namespace NotificationList;

/// Is shown a view, and a name for it.
using Look = std::function<void(const std::string& name, const Sprite& view)>;

void visitTips(GameDriver& game, const Look& look) {
    auto& tips = proxy<TipProxy>();
    tips.init(0);
    for (const auto& id : TipProxy::fetchAllTips()) {
        // Each tip is shown directly, without the queue, and closed with OK before the next, so
        // that find meets the one just opened.
        tips.showTip(require(tips.getById(id)));
        look("tip-" + id, require(game.find<Tip>()));
        game.tap(Tip::OK_BUTTON);
    }
}

void visitAgeGate(GameDriver& game, const Look& look) {
    sendNotification(SHOW_AGE_LOCK);
    // The same age, 12, is typed twice. The first look shows it before any refusal, the second
    // after one refusal, and the OK that follows uses up the last attempt and brings the lock.
    for (const std::string state : {"asking", "refused"}) {
        game.tap(require(game.find<AgeLockTextInput>()));
        game.runtime().typeText("12");
        look("age-" + state, require(game.find<AgeLock>()));
        game.tap(translate("ok"));
    }
    look("age-locked", require(game.find<AgeLock>()));
    // The lock would otherwise outlast this visit. Removing the popup and clearing the attempts
    // lets a later visit in the same game find the text field again.
    mediator<AgeLockMed>().dispose();
    proxy<ApplicationDataProxy>().setAgeLockAttempts(0);
}

/// From the idle main menu through every screen and popup of the menus, and back to it.
void visitEverything(GameDriver& game, const Look& look) {
    game.tap(MainMenuScreen::OPEN_UPSELL);
    look("upsell", require(game.find<UpsellScene>()));
    game.tap(UpsellScene::BACK_BUTTON);
    game.declineSignIn();
    look("menu", require(game.find<MainMenuScene>()));

    game.tap(MainMenuScreen::OPTIONS_SCREEN);
    game.wait(0.5);
    look("options", require(game.find<Options>()));
    game.tap(Options::LANGUAGE);
    look("language", require(game.find<Language>()));
    // The first OK leaves the languages and brings the options back; the second closes the
    // options. The button is looked up by its translation because this route is also walked in
    // other languages.
    game.tap(translate("ok"));
    game.tap(translate("ok"));
    game.wait(0.5);

    sendNotification(OPEN_INSTRUCTIONS_POPUP_REQUEST);
    const auto buttons = game.findAll<Button>();
    // The tabs are taken to be the last six buttons on the stage, so the sheet must be open and
    // nothing with buttons may lie after it. Pages are numbered from 0 in the names of the
    // pictures.
    for (int page = 0; const auto& tab : std::span(buttons).last(6)) {
        game.tap(*tab);
        look("instructions-" + std::to_string(page++), require(game.find<Instructions>()));
    }
    game.tap(Instructions::CLOSE_BUTTON);

    visitTips(game, look);
    visitAgeGate(game, look);
}

/// Where the lighter atlases are read, none of their pictures is shown larger than its pixels, give or take a tenth,
/// along both of its sides; one stretched out of its proportions is drawn to be stretched.
void expectNoLighterPictureEnlarged(GameDriver& game) {
    const auto folder = game.runtime().applicationDirectory() / game.runtime().appOverlay();
    // With no overlay in use, or none on disk, the pictures come at full density and there is
    // nothing to check.
    if (game.runtime().appOverlay().empty() || !std::filesystem::exists(folder))
        return;
    std::set<std::string> lighter;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.path().extension() == ".xml")
            for (const auto& region : TextureAtlas::Description::parse(readFile(entry).bytes.value()).regions)
                lighter.insert(region.name);
    // Screen pixels for one unit of the stage: 400 pixels across 800 units, for example, would
    // give 0.5.
    const double pixelsPerStageUnit = game.runtime().screenSize().width / Stage::current().stageWidth();
    for (const auto& image : game.findAll<Image>()) {
        const Ptr<Texture>& texture = image->texture();
        if (!texture || !lighter.contains(texture->name()))
            continue;
        const Matrix toStage = image->stageTransform();
        const Rect own = image->localBounds();
        // Stage units for one unit of the texture, along the picture's own horizontal side. Bounds
        // of 50 on a texture 100 wide, under a scale of 2, give 1. Taking the length of the
        // transformed axis keeps the result right for turned pictures too.
        const double across = own.width / texture->width() * std::hypot(toStage.a, toStage.b);
        const double down = own.height / texture->height() * std::hypot(toStage.c, toStage.d);
        // A picture with 1.2 across and 1.0 down is off by 0.2 and counts as stretched; one with
        // 1.05 and 1.0 is still measured.
        if (std::abs(across / down - 1) > 0.1)
            continue;
        EXPECT_LE(std::min(across, down) * pixelsPerStageUnit / AssetProxy::LIGHTER_DENSITY, 1.1) << texture->name();
    }
}

void inspect(GameDriver& game, const std::string& name, const Sprite& view) {
    SCOPED_TRACE(name);
    // A step of no length brings the stage up to date with the last taps while its animations stay
    // where they are, so the screenshot and the checks concern the same moment.
    game.step(0);
    game.saveScreenshot(name);
    expectReadable(game, view);
    expectButtonsInReach(game, view);
    expectNoLighterPictureEnlarged(game);
}

Look inspector(GameDriver& game, const std::string& prefix) {
    // The prefix is copied because the callback outlives this call. The game is held by reference
    // and must outlive the callback.
    return [&game, prefix](const std::string& name, const Sprite& view) { inspect(game, prefix + "-" + name, view); };
}

TEST(MenuLooks, EverythingFitsEveryScreen) {
    for (const Size screen : EVERY_SCREEN) {
        GameDriver game({.screen = screen});
        const Look look = inspector(game, numberToText(screen.width));
        look("splash", require(game.find<SplashScene>()));
        // The splash backdrop has to cover the whole stage, whatever the screen's proportions;
        // half a unit on each side allows for rounding.
        EXPECT_TRUE(game.find("upsell_back")->stageBounds().inflated(0.5, 0.5).contains(Stage::current().stageRect()));
        game.toIdleMainMenu();
        visitEverything(game, look);
    }
}

/// The application directory without its lighter atlases, so that every picture comes at full density.
class FullDensityArt : public TemporaryDirectory {
public:
    FullDensityArt() {
        // Links are enough, since the game reads these files in place and the one folder left out
        // is what makes the difference.
        for (const auto& entry :
             std::filesystem::directory_iterator(System::executableDirectory().parent_path() / "app"))
            if (entry.path().filename() != AssetProxy::LIGHTER_PICTURES)
                std::filesystem::create_symlink(entry.path(), path() / entry.path().filename());
    }
};

/// The largest difference, over the cells of 16 by 16 pixels, of the mean of any colour channel.
int largestCellDifference(const Bitmap& one, const Bitmap& other) {
    constexpr int CELL = 16;
    int largest = 0;
    // Whole cells are compared, so a rest of fewer than 16 pixels at the right or bottom is passed
    // over: a width of 100 gives six cells, or 96 pixels. The other bitmap must be at least as
    // large and equally wide, or the positions no longer match.
    for (int top = 0; top + CELL <= one.height; top += CELL)
        for (int left = 0; left + CELL <= one.width; left += CELL)
            for (int channel = 0; channel < 3; ++channel) {
                int sum = 0;
                for (int y = top; y < top + CELL; ++y)
                    for (int x = left; x < left + CELL; ++x) {
                        // Pixels lie row by row with four bytes each, of which the first three are
                        // compared. In a bitmap 10 wide, channel 1 of the pixel at x 2, y 1 is at
                        // (10 + 2) * 4 + 1 = 49. Widening y first keeps the product out of int.
                        const std::size_t at = (static_cast<std::size_t>(y) * one.width + x) * 4 + channel;
                        // Differences keep their sign, so a fine edge that is merely softer or
                        // slightly shifted cancels out within its cell, while a change of colour
                        // or a missing picture adds up.
                        sum += one.pixels.at(at) - other.pixels.at(at);
                    }
                // The division drops the fraction: over 256 pixels a sum of 2303 gives 8, which
                // the test below accepts, and 2304 gives 9, which it does not.
                largest = std::max(largest, std::abs(sum) / (CELL * CELL));
            }
    return largest;
}

TEST(MenuLooks, TheLighterAtlasesOfASmallScreenLookLikeTheFullOnes) {
    const FullDensityArt full;
    std::vector<Bitmap> shown;
    // The first round plays with the usual directory, the second with the one lacking the lighter
    // atlases. Both append to the same list, so the second half repeats the looks of the first in
    // order.
    for (const auto& art : {std::optional<std::filesystem::path>(), std::optional(full.path())}) {
        GameDriver game({.applicationDirectory = art});
        const auto look = [&](const std::string& name) {
            SCOPED_TRACE(name);
            game.step(0);
            expectNoLighterPictureEnlarged(game);
            shown.push_back(game.screenshot());
            game.saveScreenshot((art ? "full-" : "lighter-") + name);
        };
        look("splash");
        game.toIdleMainMenu();
        game.tap(MainMenuScreen::OPEN_UPSELL);
        look("upsell");
        game.tap(UpsellScene::BACK_BUTTON);
        game.declineSignIn();
        look("menu");
        LessonPlayer student(game);
        student.enterTable();
        student.choose(TutorialId::BASICS);
        game.wait(3);
        look("table");
    }
    const std::size_t looks = shown.size() / 2;
    // With four looks a round, picture 0 is compared with picture 4, 1 with 5, and so on.
    for (std::size_t index = 0; index < looks; ++index) {
        SCOPED_TRACE(index);
        ASSERT_NE(shown[index], shown[looks + index]) << "the same pages were read for both";
        EXPECT_LE(largestCellDifference(shown[index], shown[looks + index]), 8);
    }
}

/// What a player meets, in order, drawn by that back end: every screen and popup of the menus, the chapters, and the
/// table under each bubble of the first lesson, the figures turning and swaying.
std::vector<std::pair<std::string, Bitmap>> picturesDrawnBy(const char* painter) {
    // The choice has to stand before the game is made, and it is withdrawn at the end so that
    // later games start with their own default.
    setenv(Window::PAINTER_VARIABLE, painter, 1);
    std::vector<std::pair<std::string, Bitmap>> pictures;
    GameDriver game;
    const auto take = [&](const std::string& name) {
        game.step(0);
        pictures.emplace_back(name, game.screenshot());
    };
    take("splash");
    game.toIdleMainMenu();
    visitEverything(game, [&](const std::string& name, const Sprite&) { take(name); });
    LessonPlayer student(game);
    student.enterTable();
    take("chapters");
    // Set before the lesson is chosen, so that its first bubble is caught as well.
    student.onBubble = [&](const LessonPlayer::Bubble& bubble) { take(bubble.name); };
    student.choose(TutorialId::BASICS);
    student.playToEnd();
    take("lesson-over");
    unsetenv(Window::PAINTER_VARIABLE);
    return pictures;
}

/// GL's and pixman's bilinear filters weigh texels in steps of their own, so that a channel may come out a few units
/// apart (up to 6 here).
constexpr int FILTER_ROUNDING = 8;
/// Where an edge falls on a pixel's centre, rounding may put the pixel on either side of it (one a picture here).
constexpr int MOST_EDGE_PIXELS = 8;

TEST(MenuLooks, TheProcessorDrawsWhatTheGpuDraws) {
    const auto gpu = picturesDrawnBy("gpu");
    const auto cpu = picturesDrawnBy("cpu");
    ASSERT_EQ(cpu.size(), gpu.size());
    for (std::size_t index = 0; index < gpu.size(); ++index) {
        const auto& [name, picture] = gpu[index];
        SCOPED_TRACE(name);
        // A difference in the number or order of pictures ends the test here, before unlike views
        // are compared pixel by pixel.
        ASSERT_EQ(cpu[index].first, name);
        ASSERT_EQ(cpu[index].second.width, picture.width);
        const auto [largest, beyond] = differences(picture, cpu[index].second, FILTER_ROUNDING);
        EXPECT_LE(beyond, MOST_EDGE_PIXELS) << "largest difference " << largest;
        // Both versions are written out just for a picture that fails, so they can be laid side by
        // side.
        if (beyond > MOST_EDGE_PIXELS) {
            picture.savePng(testing::TempDir() + "gpu-" + name + ".png");
            cpu[index].second.savePng(testing::TempDir() + "cpu-" + name + ".png");
        }
    }
}

TEST(MenuLooks, EverythingFitsInEveryLanguage) {
    GameDriver game({.screen = {960, 540}});
    game.toIdleMainMenu();
    for (const auto& language : everyLanguage()) {
        // The language changes in a game already running, so labels that exist by then must follow
        // as well as those made later.
        proxy<LanguageProxy>().changeCurrentLanguage(language);
        visitEverything(game, inspector(game, language));
    }
}

TEST(MenuLooks, VisitsLeaveNothingBehind) {
    GameDriver game({.screen = {400, 240}});
    game.toIdleMainMenu();
    const auto censusAfterVisits = [&] {
        // Drawing at each look makes the visit do the work a visible one would, so whatever
        // drawing itself creates is counted too.
        visitEverything(game, [](auto&&...) { Stage::current().drawIfChanged(); });
        game.wait(1);
        return std::tuple(DisplayObject::liveCount(), TexturePage::liveCount(), Stage::current().listenerCount(),
                          game.runtime().listenerCount(), ticker().size());
    };
    // The first count is taken after a visit, not before, because things loaded once and kept are
    // no leak. Four more visits must then leave all five counts exactly as they were.
    const auto first = censusAfterVisits();
    for (int round = 0; round < 4; ++round)
        EXPECT_EQ(censusAfterVisits(), first);
}

} // namespace
} // namespace boxcar::test
