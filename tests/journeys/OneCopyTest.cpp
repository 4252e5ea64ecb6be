/*
 * Runs two copies of the shipped program on one save folder and checks that one plays while the
 * other shows a failure window, exits with a failure and leaves the save alone. The copies are
 * separate processes that share the desktop and the data home, so the tests follow them by what
 * they log and by the pixels of the window. The refused copy goes through seeTheRefusal(), whose
 * click ends it. The folder's contents, read before and after, show what the copies did to the
 * files.
 */
#include "game/GameConfig.hpp"
#include "game/NotificationList.hpp"
#include "game/account/AccountDataVO.hpp"
#include "game/screen/ScreenNames.hpp"
#include "journeys/support/Desktop.hpp"
#include "journeys/support/Saves.hpp"
#include "platform/storage/SqlConnection.hpp"
#include "support/GameDriver.hpp"

#include <csignal>
#include <fstream>
#include <gmock/gmock.h>

namespace boxcar::test {
namespace {

namespace fs = std::filesystem;
using namespace testing;

// Looked for in the log, not in the window: it is the same English text for a copy started in
// German.
constexpr std::string_view REFUSED = "another copy of the game is playing on it";

class OneCopyTest : public Test {
protected:
    // A GameDriver given this folder prepares the very save that the shipped program opens through
    // XDG_DATA_HOME.
    fs::path folder() const { return dataHome.path() / Descriptor::read().id; }
    fs::path saveFile() const { return folder() / GameConfig::DATABASE_NAME; }

    /// The shipped game in a window of the desktop, in the player's language.
    std::vector<std::string> command(const char* locale) const {
        // With `env -i` the game gets these variables and no others, so the tester's own language
        // and folders have no say.
        return {"env",
                "-i",
                "DISPLAY=" + desktop.name(),
                "XDG_DATA_HOME=" + dataHome.path().string(),
                std::string("LANG=") + locale,
                "SDL_AUDIODRIVER=none",
                "BOXCAR_LOG=1",
                shippedProgram().string(),
                "--size",
                "800x450"};
    }

    static void awaitOutput(Process& game, std::string_view part) {
        await([&] { return game.output().find(part) != std::string::npos; },
              [&] { return std::string(part) + " in what the game has written:\n" + game.output(); });
    }

    /// Waits for the failure window to show the whole message, keeps a picture of it, and answers it.
    void seeTheRefusal(Process& game, std::string_view language, const std::string& pictureName) {
        const ErrorWindowText text = failureWindowText(language, "desktop_cannotStartRunning", folder());
        desktop.adoptWindow(text.title);
        const ErrorWindowFace face(text);
        // The pictures must be equal to the pixel, so a window still half drawn keeps the wait
        // going.
        await([&] { return desktop.picture(face.size()) == face.picture(); },
              [&] { return "the whole message in the window"; });
        if (const char* const directory = std::getenv("BOXCAR_SCREENSHOTS"))
            desktop.picture(face.size()).savePng(fs::path(directory) / (pictureName + ".png"));
        EXPECT_THAT(game.output(), HasSubstr(REFUSED));
        // This must come before the click, which is what ends the process.
        EXPECT_FALSE(game.hasEnded()) << "the window went before the player answered it";
        desktop.click(face.button().center());
        EXPECT_EQ(game.exitCode(), EXIT_FAILURE);
    }

    Desktop desktop;
    TemporaryDirectory dataHome;
};

TEST_F(OneCopyTest, ASecondStartIsToldAndTouchesNothingAndAKilledFirstLeavesNoLock) {
    Process first(command("en_US.UTF-8"));
    awaitOutput(first, ScreenNames::MAIN_MENU);
    // The first copy runs on while the second is refused, so the later comparison also needs it to
    // write nothing while it rests in the menu.
    const auto before = contentsOf(folder());

    {
        Process second(command("de_DE.UTF-8"));
        seeTheRefusal(second, "german", "second-copy-german");
    }
    EXPECT_EQ(contentsOf(folder()), before);
    EXPECT_FALSE(first.hasEnded());

    // SIGKILL leaves the game no chance to release anything itself; the next start must reach the
    // menu all the same.
    first.send(SIGKILL);
    EXPECT_EQ(first.exitCode(), -1);
    Process again(command("en_US.UTF-8"));
    awaitOutput(again, ScreenNames::MAIN_MENU);
    EXPECT_THAT(again.output(), Not(HasSubstr(REFUSED)));
}

TEST_F(OneCopyTest, OfTwoStartedTogetherOnADamagedSaveOnlyOneRepairsIt) {
    {
        GameDriver game({.storageDirectory = folder()});
        sendNotification(NotificationList::CREATE_ACCOUNT, CreateAccountParamVO{.name = "Ann"});
    }
    SqlConnection(saveFile(), SqlConnection::Mode::CREATE).execute("UPDATE accounts SET account = 'Ann'");
    // Read after the damage and before either start, to compare with the copy that the repair
    // keeps.
    const std::string damaged = contentsOf(folder()).at(GameConfig::DATABASE_NAME);

    Process one(command("en_US.UTF-8"));
    Process other(command("en_US.UTF-8"));
    // Either process may win the race. Were both refused, the wait for the mended file below would
    // fail.
    await(
        [&] {
            return one.output().find(REFUSED) != std::string::npos || other.output().find(REFUSED) != std::string::npos;
        },
        [&] { return "one of the two to be refused:\n" + one.output() + "\n\n" + other.output(); });
    const bool isOneRefused = one.output().find(REFUSED) != std::string::npos;
    Process& refused = isOneRefused ? one : other;
    Process& playing = isOneRefused ? other : one;
    seeTheRefusal(refused, "english", "second-copy-at-once-english");
    awaitOutput(playing, "The save file is mended");

    EXPECT_THAT(refused.output(), Not(HasSubstr("damaged")));
    EXPECT_THAT(playing.output(), HasSubstr("The save file is damaged"));
    const auto contents = contentsOf(folder());
    // A second copy would mean that the damage was found twice.
    EXPECT_EQ(contents.count(std::string(GameConfig::DATABASE_NAME) + ".damaged-2"), 0);
    ASSERT_EQ(contents.count(std::string(GameConfig::DATABASE_NAME) + ".damaged-1"), 1);
    // Compared inside EXPECT_TRUE, so a failure prints the message and not the bytes of both
    // files.
    EXPECT_TRUE(contents.at(std::string(GameConfig::DATABASE_NAME) + ".damaged-1") == damaged)
        << "the copy is not the damaged file as it was found";
    EXPECT_FALSE(playing.hasEnded());
}

} // namespace
} // namespace boxcar::test
