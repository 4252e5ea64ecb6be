#include "game/GameConfig.hpp"
#include "game/lang/LanguageProxy.hpp"
#include "journeys/support/Desktop.hpp"
#include "journeys/support/Saves.hpp"
#include "platform/runtime/Runtime.hpp"

#include <gmock/gmock.h>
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
        const auto begun = Clock::now();
        Process game(command);
        bool isAnswered = false;
        while (!game.hasEnded() && Clock::now() - begun < LONGEST_START) {
            if (const auto window = isAnswered ? 0 : desktop.findWindow(title)) {
                if (const char* const directory = std::getenv("BOXCAR_SCREENSHOTS"); directory && start == 0)
                    if (const auto picture = desktop.picture(window))
                        picture->savePng(fs::path(directory) /
                                         (std::string("broken-driver-") + GetParam().name + ".png"));
                desktop.close(window);
                isAnswered = true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        ASSERT_TRUE(game.hasEnded()) << "it hangs: " << game.output();
        EXPECT_EQ(game.exitCode(), EXIT_FAILURE) << game.output();
        EXPECT_TRUE(isAnswered) << "no window said why: " << game.output();
        EXPECT_THAT(game.output(), HasSubstr(Descriptor::read().name + " cannot start: Cannot draw with OpenGL"));
        EXPECT_THAT(game.output(), HasSubstr(told));
        for (const auto& [path, bytes] : contentsOf(folder))
            EXPECT_THAT(path.string(), Not(HasSubstr("journal")));
    }
}

INSTANTIATE_TEST_SUITE_P(, BrokenDriver, ValuesIn(DRIVERS), [](const auto& row) { return row.param.name; });

} // namespace
} // namespace boxcar::test
