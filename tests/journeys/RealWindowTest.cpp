/*
 * Checks the game in real windows, on an X desktop and on a Wayland compositor: closing, resizing,
 * picture density, drawing and waking from sleep. Most tests start the shipped program as a
 * process and judge it by its exit code, its output, its save and the pixels on the screen. Others
 * run a driver inside the test, either to ask the runtime directly or to supply the picture that
 * the shipped window must resemble. Starts within one test share a data home, so a later one finds
 * what an earlier one saved.
 */
#include "game/asset/AssetProxy.hpp"
#include "game/tutorial/TutorialId.hpp"
#include "game/tutorial/TutorialProxy.hpp"
#include "game/view/ui/screen/BasePopupMenu.hpp"
#include "journeys/support/Compositor.hpp"
#include "journeys/support/Desktop.hpp"
#include "journeys/support/Saves.hpp"
#include "journeys/support/ShippedGame.hpp"
#include "platform/mvc/Facade.hpp"
#include "platform/runtime/Window.hpp"
#include "platform/storage/SqlConnection.hpp"
#include "support/Driver.hpp"
#include "support/GameDriver.hpp"
#include "support/LessonPlayer.hpp"

#include <chrono>
#include <csignal>
#include <gmock/gmock.h>
#include <thread>
#include <unistd.h>

namespace boxcar::test {
namespace {

using namespace testing;

class RealWindow : public Test {
protected:
    // Needs a game that has just started, as it begins with the way to the main menu. It returns
    // once the window shows the expected look where the guide has the first chapter, so callers
    // can go on from the screen itself.
    static void goToTheChapters(ShippedGame& game) {
        game.guide().toMainMenu();
        game.guide().declineSignIn();
        LessonPlayer(game.guide()).enterTable();
        game.awaitLook(game.guide().find(TutorialId::BASICS)->stageBounds());
    }

    // The exit code is asked for first, so the output searched is that of a game that has ended.
    // Complaints of the sound library count as failures, like the game's own errors.
    static void expectACleanExit(ShippedGame& game) {
        EXPECT_EQ(game.process().exitCode(), 0);
        EXPECT_THAT(game.process().output(), Not(AnyOf(HasSubstr("ERROR"), HasSubstr("ALSA"))));
    }

    // Opens the database for reading only, so it can be asked while the game still runs. The
    // number is stored as text, and an application table without a row makes at() throw.
    static int saveCount(const ShippedGame& game) {
        SqlConnection database(game.storageDirectory() / "davavivu2diva.vu", SqlConnection::Mode::READ);
        return std::stoi(
            std::get<std::string>(database.execute("SELECT saveid FROM application").rows.at(0)["saveid"]));
    }

    Desktop desktop;
    TemporaryDirectory dataHome;
};

TEST_F(RealWindow, ALessonFinishedBeforeClosingTheWindowIsTickedAtTheNextStart) {
    {
        ShippedGame game(desktop, dataHome.path());
        goToTheChapters(game);
        // Without this check, a tick that is always there would pass the test after the second
        // start.
        ASSERT_FALSE(game.guide().find("check"));
        LessonPlayer student(game.guide());
        student.choose(TutorialId::BASICS);
        student.playToEnd();
        // The window may be closed only after the shipped game itself has logged the end of the
        // lesson.
        game.awaitLogLine("Ready for Next Round");
        game.closeWindow();
        expectACleanExit(game);
    }

    ShippedGame game(desktop, dataHome.path());
    ASSERT_THAT(proxy<TutorialProxy>().proxyData()->completedTutorials, ElementsAre(TutorialId::BASICS));
    goToTheChapters(game);
    // The save has the lesson by now; this checks that the window shows it too.
    game.awaitLook(require(game.guide().find("check"), "the tick").stageBounds());

    // The second game is left through the menu's question, so both ways out must end with exit
    // code 0.
    game.pressEscape();
    game.guide().tap(BasePopupMenu::YES_BUTTON_NAME);
    expectACleanExit(game);
}

TEST_F(RealWindow, PicturesAreAsDenseAsTheLargestTheWindowCanGrowToOnThisDesktopNeeds) {
    // The desktop is 1280x1024, and the window keeps its proportions as it grows.
    const struct {
        Size start;
        Size largest;
        bool isLighter;
    } cases[] = {{{1120, 630}, {1280, 720}, true}, {{1000, 750}, {1280, 960}, false}};
    // Both windows are stopped by the desktop's width: 1120x630 grows by 1280/1120 to 1280x720,
    // and 1000x750 by 1.28 to 1280x960, both within the height of 1024. Only the first is expected
    // to take the lighter pictures.
    for (const auto& [start, largest, isLighter] : cases) {
        GameDriver game({.screen = start, .desktop = desktop.name()});
        game.toMainMenu();
        EXPECT_EQ(game.runtime().largestScreenSize(), largest) << start.width;
        EXPECT_EQ(game.runtime().appOverlay() == AssetProxy::LIGHTER_PICTURES, isLighter) << start.width;
    }
}

TEST_F(RealWindow, AResizedWindowHasBlackBarsAndTakesTapsAndASignalEndsItAfterSaving) {
    const struct {
        Size size;
        Rect bar;
        int signal;
    } cases[] = {{{1000, 900}, {0, 0, 1000, 168}, SIGTERM}, {{1100, 360}, {870, 0, 230, 360}, SIGINT}};
    // The picture stays 16:9. In 1000x900 it is 562.5 high, which leaves 168.75 above it, of which
    // the 168 whole rows are tested. In 1100x360 it is 640 wide, which leaves 230 on each side,
    // the right bar starting at 870.
    for (const auto& [size, bar, signal] : cases) {
        ShippedGame game(desktop, dataHome.path());
        // Resized before the first tap, so every tap on the way to the chapters has to be mapped
        // through the bars.
        game.resize(size);
        goToTheChapters(game);

        const Bitmap picture = game.picture();
        int litPixels = 0;
        for (int y = toInt(bar.y); y < bar.bottom(); ++y)
            for (int x = toInt(bar.x); x < bar.right(); ++x)
                litPixels += picture.colorAt(x, y) != 0;
        EXPECT_EQ(litPixels, 0);

        // Read just before the signal and compared, not expected to be a fixed number: the second
        // round starts on the save of the first.
        const int savesBefore = saveCount(game);
        game.process().send(signal);
        expectACleanExit(game);
        EXPECT_GT(saveCount(game), savesBefore);
    }
}

TEST_F(RealWindow, AWindowLargerThanTheScreenIsMadeAsLargeAsFitsAndSaidSo) {
    Process game({"env", "-i", "DISPLAY=" + desktop.name(), "XDG_DATA_HOME=" + dataHome.path().string(),
                  "SDL_AUDIODRIVER=none", shippedProgram().string(), "--size", "4000x3000"});
    // The 4:3 shape asked for is kept: 1280 wide gives 960 high, which fits into 1024.
    const Size size = desktop.sizeOf(desktop.adoptWindow(Descriptor::read().name));
    EXPECT_EQ(size.width, 1280);
    EXPECT_EQ(size.height, 960);
    await([&] { return game.output().find("A window of 4000x3000 would not fit on the screen") != std::string::npos; },
          [&] { return "the warning; the game has written:\n" + game.output(); });
}

/// The share of 8x8 cells whose mean colours are alike in both, which scaling and filtering hardly change.
double likeness(const Bitmap& shown, const Bitmap& expected) {
    constexpr int CELL = 8;
    constexpr int TOLERANCE = 30;
    // Another size counts as no likeness at all, so a wait simply goes on until the window has the
    // size expected.
    if (shown.width != expected.width || shown.height != expected.height)
        return 0;
    // The mean of one colour channel over a cell, chosen by a shift of 0, 8 or 16 bits.
    const auto mean = [&](const Bitmap& picture, int left, int top, int shift) {
        int sum = 0;
        for (int y = top; y < top + CELL; ++y)
            for (int x = left; x < left + CELL; ++x)
                sum += picture.colorAt(x, y) >> shift & 0xFF;
        return sum / (CELL * CELL);
    };
    // Cells cut off by the right or lower edge are left out: 800x450 gives 100 by 56 cells, and
    // the last two rows are not compared. At a share of 0.95, 280 of these 5600 cells may differ.
    int alike = 0, cells = 0;
    for (int top = 0; top + CELL <= shown.height; top += CELL)
        for (int left = 0; left + CELL <= shown.width; left += CELL, ++cells)
            alike += std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
                return std::abs(mean(shown, left, top, shift) - mean(expected, left, top, shift)) <= TOLERANCE;
            });
    return 1.0 * alike / cells;
}

/// The area of `picture` scaled to the size given, the nearest pixel taken.
Bitmap sampled(const Bitmap& picture, Rect area, Size size) {
    Bitmap result = Bitmap::filled(toInt(size.width), toInt(size.height), 0);
    for (int y = 0; y < result.height; ++y)
        for (int x = 0; x < result.width; ++x) {
            // The halves map pixel centres onto pixel centres. With an area 533 wide from 133 on,
            // scaled to 800, x = 400 gives 133 + 400.5 * 0.66625 - 0.5, about 399.3, so column 399
            // is taken.
            const int fromX = toInt(area.x + (x + 0.5) * area.width / size.width - 0.5);
            const int fromY = toInt(area.y + (y + 0.5) * area.height / size.height - 0.5);
            // A pixel is four bytes, and the factor of type size_t keeps the offset from being
            // computed in int.
            std::copy_n(picture.pixels.begin() + 4 * (std::size_t{1} * fromY * picture.width + fromX), 4,
                        result.pixels.begin() + 4 * (std::size_t{1} * y * result.width + x));
        }
    return result;
}

// SDL's Wayland driver has no framebuffer to share: the processor draws into one of the game's own, with no X server to
// fall back on, and a forced GPU's back end draws too.
TEST_F(RealWindow, OnWaylandTheMenuShowsWithTheBackEndChosenAlsoWhenTheWindowIsResized) {
    // A pointer over the window, and the menu's motion, may change a few cells.
    constexpr double MOSTLY = 0.95;
    Compositor compositor(desktop);
    GameDriver guide({.screen = ShippedGame::START_SIZE});
    guide.toMainMenu();
    guide.wait(2);
    const Bitmap menu = guide.screenshot();

    std::vector<std::string> command{"env", "-i", "HOME=" + dataHome.path().string(),
                                     "XDG_DATA_HOME=" + dataHome.path().string(), "PATH=/usr/bin:/bin",
                                     "SDL_AUDIODRIVER=alsa", "ALSA_CONFIG_PATH=/dev/null", "BOXCAR_LOG=1",
                                     // SDL's Wayland driver and its decorations keep a few objects to the end,
                                     // whichever back end draws; the address checks still run.
                                     "ASAN_OPTIONS=detect_leaks=0"};
    std::ranges::copy(compositor.environment(), std::back_inserter(command));
    // `env -i` would drop the tester's choice of back end, so it is handed on by name.
    const char* const painter = std::getenv(Window::PAINTER_VARIABLE);
    if (painter)
        command.push_back(std::string(Window::PAINTER_VARIABLE) + "=" + painter);
    // The program comes last, since env takes the first word that is not an assignment as the
    // command to run.
    command.insert(command.end(),
                   {(guide.runtime().applicationDirectory() / Descriptor::read().id).string(), "--size", "800x450"});
    Process game(command);

    // A game that has ended also ends the wait, so the assertion below reports it with its log.
    await(
        [&] {
            const auto shown = compositor.shownWindow();
            return game.hasEnded() || (shown && likeness(*shown, menu) >= MOSTLY);
        },
        [&] { return "the menu on the compositor's screen; the game has logged:\n" + game.output(); });
    ASSERT_FALSE(game.hasEnded()) << game.output();

    // Made lower, the window shows the menu between black bars, in new buffers of its new size.
    const Size lower{800, 300};
    // At 300 high the 16:9 picture is 533.3 wide, and (800 - 533.3) / 2 leaves 133.3 on each side,
    // here in whole pixels.
    const Rect picture{133, 0, 533, 300};
    compositor.resizeWindow(*compositor.windowArea(), lower);
    // Looks only beside the picture, so a window that is black all over passes; the likeness asked
    // for below rules that out.
    const auto hasBarsAround = [&](const Bitmap& shown) {
        for (int y = 0; y < shown.height; ++y)
            for (int x = 0; x < shown.width; ++x)
                if ((x < picture.x || x >= picture.right()) && shown.colorAt(x, y) != 0)
                    return false;
        return true;
    };
    await(
        [&] {
            const auto shown = compositor.shownWindow();
            return game.hasEnded() ||
                   (shown && shown->width == lower.width && shown->height == lower.height && hasBarsAround(*shown) &&
                    likeness(sampled(*shown, picture, ShippedGame::START_SIZE), menu) >= MOSTLY);
        },
        [&] {
            // Composing the message also keeps a picture of the window, if a folder for it is
            // named.
            if (const char* const directory = std::getenv("BOXCAR_SCREENSHOTS"); directory && compositor.shownWindow())
                compositor.shownWindow()->savePng(std::filesystem::path(directory) / "window.png");
            return "the lower window's menu between bars; the game has logged:\n" + game.output();
        });
    ASSERT_FALSE(game.hasEnded()) << game.output();

    // With the variable unset, or set to anything but "gpu", the log must say that the processor
    // draws.
    const bool isOnGpu = painter && std::string_view(painter) == "gpu";
    EXPECT_EQ(game.output().find("drawn by the processor") == std::string::npos, isOnGpu) << game.output();
    EXPECT_THAT(game.output(), Not(HasSubstr("The GPU's back end draws, though")));

    game.send(SIGTERM);
    EXPECT_EQ(game.exitCode(), 0) << game.output();
    EXPECT_THAT(game.output(), Not(HasSubstr("ERROR")));
}

// At rest the loop sleeps for as long as nothing is due, up to its longest wait. On a real display a tap and a request
// to stop must each end that sleep, rather than wait to be seen at the next turn. In a process of its own, as the
// request stays for the process.
TEST(RealWindowDeathTest, ATapOrARequestToStopEndsTheSleepOfALoopAtRest) {
    // In this style the test program is started anew for each EXPECT_EXIT, so the child has none
    // of the threads of its parent.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto endsSoon = [](bool isStop) {
        using Clock = std::chrono::steady_clock;
        Clock::time_point asked, ended;
        {
            Desktop desktop;
            Driver driver({.desktop = desktop.name()});
            driver.showEmptyStage();
            // Whatever the start-up left running ends first.
            driver.wait(2);
            Runtime& runtime = driver.runtime();
            // A tap ends the loop through this listener, while SIGTERM has to end run() without
            // one.
            runtime.addEventListener(Runtime::POINTER, Owner::none(), [&](Event&) { runtime.exit(0); });
            std::thread asker([&] {
                // Gives run() time to fall asleep, so that the tap or the signal meets a sleeping
                // loop.
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                asked = Clock::now();
                if (isStop)
                    kill(getpid(), SIGTERM);
                else
                    desktop.click({640, 512});
            });
            runtime.run();
            ended = Clock::now();
            // Joined before `asked` is read below, as the other thread writes it.
            asker.join();
        }
        // The verdict travels as the exit code: 0 if the loop ended within half its longest wait.
        // The block above has closed the driver and the desktop by then, since std::exit() does
        // not destroy local objects.
        std::exit(ended - asked < std::chrono::duration<double>(Runtime::LONGEST_WAIT / 2) ? 0 : 1);
    };
    EXPECT_EXIT(endsSoon(false), testing::ExitedWithCode(0), "") << "a tap";
    EXPECT_EXIT(endsSoon(true), testing::ExitedWithCode(0), "") << "a request to stop";
}

} // namespace
} // namespace boxcar::test
