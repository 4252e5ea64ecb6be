#include "game/asset/AssetProxy.hpp"
#include "game/tutorial/TutorialId.hpp"
#include "game/tutorial/TutorialProxy.hpp"
#include "game/view/ui/screen/BasePopupMenu.hpp"
#include "journeys/support/Desktop.hpp"
#include "journeys/support/Saves.hpp"
#include "journeys/support/ShippedGame.hpp"
#include "platform/mvc/Facade.hpp"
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
    static void goToTheChapters(ShippedGame& game) {
        game.guide().toMainMenu();
        game.guide().declineSignIn();
        LessonPlayer(game.guide()).enterTable();
        game.awaitLook(game.guide().find(TutorialId::BASICS)->stageBounds());
    }

    static void expectACleanExit(ShippedGame& game) {
        EXPECT_EQ(game.process().exitCode(), 0);
        EXPECT_THAT(game.process().output(), Not(AnyOf(HasSubstr("ERROR"), HasSubstr("ALSA"))));
    }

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
        ASSERT_FALSE(game.guide().find("check"));
        LessonPlayer student(game.guide());
        student.choose(TutorialId::BASICS);
        student.playToEnd();
        game.awaitLogLine("Ready for Next Round");
        game.closeWindow();
        expectACleanExit(game);
    }

    ShippedGame game(desktop, dataHome.path());
    ASSERT_THAT(proxy<TutorialProxy>().proxyData()->completedTutorials, ElementsAre(TutorialId::BASICS));
    goToTheChapters(game);
    game.awaitLook(require(game.guide().find("check"), "the tick").stageBounds());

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
    for (const auto& [size, bar, signal] : cases) {
        ShippedGame game(desktop, dataHome.path());
        game.resize(size);
        goToTheChapters(game);

        const Bitmap picture = game.picture();
        int litPixels = 0;
        for (int y = toInt(bar.y); y < bar.bottom(); ++y)
            for (int x = toInt(bar.x); x < bar.right(); ++x)
                litPixels += picture.colorAt(x, y) != 0;
        EXPECT_EQ(litPixels, 0);

        const int savesBefore = saveCount(game);
        game.process().send(signal);
        expectACleanExit(game);
        EXPECT_GT(saveCount(game), savesBefore);
    }
}

TEST_F(RealWindow, AWindowLargerThanTheScreenIsMadeAsLargeAsFitsAndSaidSo) {
    Process game({"env", "-i", "DISPLAY=" + desktop.name(), "XDG_DATA_HOME=" + dataHome.path().string(),
                  "SDL_AUDIODRIVER=none", shippedProgram().string(), "--size", "4000x3000"});
    const Size size = desktop.sizeOf(desktop.adoptWindow(Descriptor::read().name));
    EXPECT_EQ(size.width, 1280);
    EXPECT_EQ(size.height, 960);
    await([&] { return game.output().find("A window of 4000x3000 would not fit on the screen") != std::string::npos; },
          [&] { return "the warning; the game has written:\n" + game.output(); });
}

// At rest the loop sleeps for as long as nothing is due, up to its longest wait. On a real display a tap and a request
// to stop must each end that sleep, rather than wait to be seen at the next turn. In a process of its own, as the
// request stays for the process.
TEST(RealWindowDeathTest, ATapOrARequestToStopEndsTheSleepOfALoopAtRest) {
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
            runtime.addEventListener(Runtime::POINTER, Owner::none(), [&](Event&) { runtime.exit(0); });
            std::thread asker([&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                asked = Clock::now();
                if (isStop)
                    kill(getpid(), SIGTERM);
                else
                    desktop.click({640, 512});
            });
            runtime.run();
            ended = Clock::now();
            asker.join();
        }
        std::exit(ended - asked < std::chrono::duration<double>(Runtime::LONGEST_WAIT / 2) ? 0 : 1);
    };
    EXPECT_EXIT(endsSoon(false), testing::ExitedWithCode(0), "") << "a tap";
    EXPECT_EXIT(endsSoon(true), testing::ExitedWithCode(0), "") << "a request to stop";
}

} // namespace
} // namespace boxcar::test
