#include "game/GameConfig.hpp"
#include "game/NotificationList.hpp"
#include "game/account/AccountDataVO.hpp"
#include "game/lang/LanguageProxy.hpp"
#include "journeys/support/Desktop.hpp"
#include "journeys/support/Saves.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/storage/SqlConnection.hpp"
#include "support/GameDriver.hpp"

#include <csignal>
#include <fstream>
#include <gmock/gmock.h>
#include <regex>
#include <thread>

namespace boxcar::test {
namespace {

namespace fs = std::filesystem;
using namespace testing;
using Clock = std::chrono::steady_clock;

/// A graphics driver that the system cannot give the game, as a player's machine may have it.
struct Driver {
    const char* name;
    std::vector<std::string> environment;
};

const Driver DRIVERS[] = {
    {"FileMissing", {"LIBGL_DRIVERS_PATH=/nonexistent"}},
    {"CannotLoad", {"LIBGL_ALWAYS_SOFTWARE=1", "GALLIUM_DRIVER=bogus"}},
};

/// A start ends in this time, its window answered, or it hangs.
constexpr std::chrono::seconds LONGEST_START{15};
constexpr int STARTS = 20;

/// Waits for the game to end, handing its window to `answer` once, when it shows; tells whether it showed.
bool answerItsWindow(Process& game, const Desktop& desktop, const std::string& title,
                     const std::function<void(Desktop::WindowId)>& answer) {
    const auto begun = Clock::now();
    bool isAnswered = false;
    while (!game.hasEnded() && Clock::now() - begun < LONGEST_START) {
        if (const auto window = isAnswered ? 0 : desktop.findWindow(title)) {
            answer(window);
            isAnswered = true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return isAnswered;
}

class BrokenDriver : public TestWithParam<Driver> {
protected:
    Desktop desktop;
    TemporaryDirectory dataHome;
};

// The X library's handler would end the game from whichever thread met the error, in the middle of a save and with
// the statics still waiting for the fonts' thread; the game handles the error itself, says why it cannot start and
// waits for the player's answer.
TEST_P(BrokenDriver, EveryStartSaysWhyInTheGamesWordsAndEndsOnceAnswered) {
    const fs::path folder = dataHome.path() / Descriptor::read().id;
    const std::string title = failureWindowText("english", "desktop_cannotStartTitle", "").title;
    const std::string told = LanguageProxy::textsOf("english").text("desktop_cannotStartGraphics");
    for (int start = 0; start < STARTS; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        std::vector<std::string> command{"env",
                                         "-i",
                                         "DISPLAY=" + desktop.name(),
                                         "XDG_DATA_HOME=" + dataHome.path().string(),
                                         "LANG=en_US.UTF-8",
                                         "SDL_AUDIODRIVER=none"};
        command.insert(command.end(), GetParam().environment.begin(), GetParam().environment.end());
        command.push_back(shippedProgram().string());
        Process game(command);
        // The last start is not answered but asked to stop, which ends it at once.
        const bool isStopped = start == STARTS - 1;
        const bool isAnswered = answerItsWindow(game, desktop, title, [&](Desktop::WindowId window) {
            if (const char* const directory = std::getenv("BOXCAR_SCREENSHOTS"); directory && start == 0)
                if (const auto picture = desktop.picture(window))
                    picture->savePng(fs::path(directory) / (std::string("broken-driver-") + GetParam().name + ".png"));
            if (isStopped)
                game.send(SIGTERM);
            else
                desktop.close(window);
        });
        ASSERT_TRUE(game.hasEnded()) << "it hangs: " << game.output();
        EXPECT_EQ(game.exitCode(), isStopped ? -1 : EXIT_FAILURE) << game.output();
        EXPECT_TRUE(isAnswered) << "no window said why: " << game.output();
        EXPECT_THAT(game.output(), HasSubstr(Descriptor::read().name + " cannot start: Cannot draw with OpenGL"));
        EXPECT_THAT(game.output(), HasSubstr(told));
        // No save is cut short, and none of the start's analytics are kept.
        for (const auto& [path, bytes] : contentsOf(folder))
            EXPECT_THAT(path.string(), AllOf(Not(HasSubstr("journal")), Not(HasSubstr("analytics"))));
        // Nor the save that it made: each start is a first start.
        EXPECT_FALSE(fs::exists(folder));
    }
}

/// What a start finds in the save folder.
struct Found {
    const char* name;
    std::function<void(const fs::path& folder)> make;
};

void aSave(const fs::path& folder) {
    GameDriver game({.storageDirectory = folder});
    sendNotification(NotificationList::CREATE_ACCOUNT, CreateAccountParamVO{.name = "Ann"});
}

const Found FOUND[] = {
    {"NoFolder", [](const fs::path&) {}},
    {"ASave", aSave},
    // Mended in the file, once copied aside.
    {"ADamagedAccount",
     [](const fs::path& folder) {
         aSave(folder);
         SqlConnection(folder / GameConfig::DATABASE_NAME, SqlConnection::Mode::CREATE)
             .execute("UPDATE accounts SET account = 'Ann'");
     }},
    // Replaced by a new file, once copied aside.
    {"AFileOfGarbage",
     [](const fs::path& folder) {
         fs::create_directories(folder);
         std::ofstream(folder / GameConfig::DATABASE_NAME) << std::string(30'000, 'x');
     }},
    // What a killed write left, which only a start that stands clears away.
    {"ASaveAndAHalfWrittenFile",
     [](const fs::path& folder) {
         aSave(folder);
         std::ofstream(folder / "achievements.json.unfinished-a1B2c3") << "{\"half";
     }},
    {"AnEmptyFile",
     [](const fs::path& folder) {
         fs::create_directories(folder);
         std::ofstream(folder / GameConfig::DATABASE_NAME) << "";
     }},
};

class BrokenDriverOnASave : public TestWithParam<std::tuple<Found, Driver>> {
protected:
    Desktop desktop;
    TemporaryDirectory dataHome;
};

// The start reads and mends the save while the window opens; what it wrote goes once the window is refused, so the
// player finds the folder as it was, and a damaged save is still there to be mended and told of by a start that
// stands.
TEST_P(BrokenDriverOnASave, LeavesTheSaveFolderByteForByteAsItWas) {
    const auto& [found, driver] = GetParam();
    const fs::path folder = dataHome.path() / Descriptor::read().id;
    found.make(folder);
    const bool hadFolder = fs::exists(folder);
    const auto before = contentsOf(folder);
    std::vector<std::string> command{"env",
                                     "-i",
                                     "DISPLAY=" + desktop.name(),
                                     "XDG_DATA_HOME=" + dataHome.path().string(),
                                     "LANG=en_US.UTF-8",
                                     "SDL_AUDIODRIVER=none"};
    command.insert(command.end(), driver.environment.begin(), driver.environment.end());
    command.push_back(shippedProgram().string());
    const std::string title = failureWindowText("english", "desktop_cannotStartTitle", "").title;
    Process game(command);
    const bool isAnswered = answerItsWindow(game, desktop, title, [&](Desktop::WindowId window) {
        // While the window waits for its answer, too.
        if (hadFolder) {
            EXPECT_EQ(contentsOf(folder), before);
        } else {
            EXPECT_FALSE(fs::exists(folder));
        }
        desktop.close(window);
    });
    ASSERT_TRUE(game.hasEnded()) << "it hangs: " << game.output();
    EXPECT_EQ(game.exitCode(), EXIT_FAILURE) << game.output();
    EXPECT_TRUE(isAnswered) << "no window said why: " << game.output();
    // A damaged save is no failure of the start: the graphics are what the player has to see to.
    EXPECT_THAT(game.output(), HasSubstr(LanguageProxy::textsOf("english").text("desktop_cannotStartGraphics")));
    if (hadFolder) {
        EXPECT_EQ(contentsOf(folder), before);
    } else {
        EXPECT_FALSE(fs::exists(folder)) << "a first start left a save folder behind";
    }
}

// The display goes while the game runs: the game says so in its own sentence and ends, rather than the X library for
// it.
TEST(LostDisplay, IsToldInTheGamesSentenceAndEndsTheGame) {
    // An X server of its own, to which this process keeps no connection that its end would break.
    Process server({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
    std::string display;
    await(
        [&] {
            const std::string output = server.output();
            if (std::smatch line; std::regex_search(output, line, std::regex(R"((^|\n)(\d+)\n)")))
                display = ":" + line.str(2);
            return !display.empty();
        },
        [] { return std::string("Xvfb"); });
    TemporaryDirectory dataHome;
    Process game({"env", "-i", "DISPLAY=" + display, "XDG_DATA_HOME=" + dataHome.path().string(),
                  "SDL_AUDIODRIVER=none", "BOXCAR_LOG=1", shippedProgram().string()});
    await([&] { return game.output().find("SplashScreenMed") != std::string::npos; },
          [] { return std::string("the splash"); });
    server.send(SIGKILL);
    const auto lost = Clock::now();
    while (!game.hasEnded() && Clock::now() - lost < LONGEST_START)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(game.hasEnded()) << "it hangs: " << game.output();
    EXPECT_EQ(game.exitCode(), EXIT_FAILURE);
    EXPECT_THAT(game.output(),
                HasSubstr(Descriptor::read().name + " cannot go on: the connection to the display was lost."));
}

// The save cannot be used and the driver cannot draw: the save's failure is told, as the start met it first and it is
// the one the player can see to here.
TEST(BrokenDriverAndSave, TellsWhyTheSaveCannotBeUsed) {
    Desktop desktop;
    TemporaryDirectory dataHome;
    fs::create_directories(dataHome.path() / Descriptor::read().id / GameConfig::DATABASE_NAME);
    const std::string title = failureWindowText("english", "desktop_cannotStartTitle", "").title;
    const auto& texts = LanguageProxy::textsOf("english");
    Process game({"env", "-i", "DISPLAY=" + desktop.name(), "XDG_DATA_HOME=" + dataHome.path().string(),
                  "LANG=en_US.UTF-8", "SDL_AUDIODRIVER=none", "LIBGL_DRIVERS_PATH=/nonexistent",
                  shippedProgram().string()});
    const bool isAnswered =
        answerItsWindow(game, desktop, title, [&](Desktop::WindowId window) { desktop.close(window); });
    ASSERT_TRUE(game.hasEnded()) << "it hangs: " << game.output();
    EXPECT_EQ(game.exitCode(), EXIT_FAILURE) << game.output();
    EXPECT_TRUE(isAnswered) << "no window said why: " << game.output();
    EXPECT_THAT(game.output(), HasSubstr(texts.text("desktop_cannotStartInTheWay")));
    EXPECT_THAT(game.output(), Not(HasSubstr(texts.text("desktop_cannotStartGraphics"))));
}

INSTANTIATE_TEST_SUITE_P(, BrokenDriver, ValuesIn(DRIVERS), [](const auto& row) { return row.param.name; });
INSTANTIATE_TEST_SUITE_P(, BrokenDriverOnASave, Combine(ValuesIn(FOUND), ValuesIn(DRIVERS)), [](const auto& row) {
    return std::string(std::get<Found>(row.param).name) + "With" + std::get<Driver>(row.param).name;
});

} // namespace
} // namespace boxcar::test
