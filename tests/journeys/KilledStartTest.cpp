#include "game/GameConfig.hpp"
#include "game/NotificationList.hpp"
#include "game/account/AccountDataVO.hpp"
#include "game/account/AccountProxy.hpp"
#include "game/view/ui/screen/interactive/InteractiveInformation.hpp"
#include "lang/LanguageManager.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/runtime/System.hpp"
#include "platform/storage/SqlConnection.hpp"
#include "support/GameDriver.hpp"

#include <csignal>
#include <fstream>
#include <gmock/gmock.h>
#include <sys/wait.h>

namespace boxcar::test {
namespace {

namespace fs = std::filesystem;
using namespace testing;

/// What a damaged save gets wrong, and what the notice says of it.
struct Damage {
    const char* name;
    std::function<void(const fs::path& file)> inflict;
    const char* told;
    bool isAccountRebuilt = false;
    bool isCopied = true;
};

const Damage ACCOUNT{
    "Account",
    [](const fs::path& file) {
        SqlConnection(file, SqlConnection::Mode::CREATE).execute("UPDATE accounts SET account = 'Ann'");
    },
    "desktop_saveDamagedProfile", true};
const Damage GARBAGE{"Garbage", [](const fs::path& file) { std::ofstream(file) << std::string(30'000, 'x'); },
                     "desktop_saveDamagedAll"};
const Damage EMPTY{"Empty", [](const fs::path& file) { resize_file(file, 0); }, "desktop_saveDamagedEmpty", false,
                   false};

/// A moment of a damaged first start at which the game is killed: it has then logged the marker.
struct Kill {
    const char* name;
    const Damage& damage;
    const char* marker;
    /// Whether the mended file must be on the disk by then.
    bool isMended;
};

void PrintTo(const Kill& kill, std::ostream* stream) {
    *stream << kill.name;
}

const Kill KILLS[] = {
    {"AfterTheCopyOfADamagedAccount", ACCOUNT, "The save file is damaged", false},
    // The mend is kept with the rest of the start, once its window stands.
    {"AfterTheRepairOfADamagedAccount", ACCOUNT, "The save file is mended", false},
    {"BeforeTheMenuWithARepairedAccount", ACCOUNT, "Frames reach the window", true},
    {"AfterTheCopyOfAGarbageFile", GARBAGE, "Starting afresh", true},
    {"BeforeTheMenuAfterAGarbageFile", GARBAGE, "SplashScreenMed", true},
    {"AfterAnEmptyFileIsReplaced", EMPTY, "Starting afresh", true},
    {"BeforeTheMenuAfterAnEmptyFile", EMPTY, "SplashScreenMed", true},
};

/// Runs the shipped game on the saves below `dataHome` and kills it with SIGKILL once it has logged `marker`, before
/// the main menu. Returns the game's output.
std::string runUntilKilled(const fs::path& dataHome, std::string_view marker) {
    const auto program = System::executableDirectory().parent_path() / "app" / Descriptor::read().id;
    const auto command = "echo $$; cd /; exec env -i XDG_DATA_HOME='" + dataHome.string() +
                         "' SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=none BOXCAR_LOG=1 ASAN_OPTIONS=detect_leaks=0 '" +
                         program.string() + "' --size 800x450 2>&1";
    FILE* const pipe = popen(command.c_str(), "r");
    std::array<char, 4096> line{};
    const pid_t game = std::stoi(std::fgets(line.data(), line.size(), pipe));
    std::string output;
    bool isKilled = false;
    while (std::fgets(line.data(), line.size(), pipe)) {
        output += line.data();
        if (!isKilled && std::string_view(line.data()).find(marker) != std::string_view::npos)
            isKilled = kill(game, SIGKILL) == 0;
        if (!isKilled && output.find(ScreenNames::MAIN_MENU) != std::string::npos)
            kill(game, SIGKILL);
    }
    const int status = pclose(pipe);
    EXPECT_TRUE(isKilled) << "never logged " << marker << ":\n" << output;
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << output;
    return output;
}

class KilledStartTest : public TestWithParam<Kill> {
protected:
    fs::path folder() const { return dataHome.path() / Descriptor::read().id; }
    fs::path file(const std::string& suffix = {}) const {
        return folder() / (std::string(GameConfig::DATABASE_NAME) + suffix);
    }

    /// The lines of the notice on show, or none.
    static std::optional<std::string> notice(GameDriver& game) {
        if (!game.find<InteractiveInformation>())
            return std::nullopt;
        std::string text;
        for (const auto& line : game.visibleTexts())
            text += line + "\n";
        return text;
    }

    TemporaryDirectory dataHome;
};

TEST_P(KilledStartTest, LeavesTheDamageToBeFoundAgainOrMendedWithItsNoticeStillOwed) {
    const Kill& kill = GetParam();
    {
        GameDriver game({.storageDirectory = folder()});
        sendNotification(NotificationList::CREATE_ACCOUNT, CreateAccountParamVO{.name = "Ann", .proDifficulty = true});
    }
    kill.damage.inflict(file());
    const std::string output = runUntilKilled(dataHome.path(), kill.marker);

    EXPECT_EQ(exists(file(".damaged-1")), kill.damage.isCopied) << output;
    {
        GameDriver game({.storageDirectory = folder()});
        game.toMainMenu();
        // The old state finds the damage again and keeps a second copy; the new one owes the notice of the first.
        const bool isFoundAgain = exists(file(".damaged-2"));
        EXPECT_FALSE(kill.isMended && isFoundAgain) << output;
        const auto told = notice(game);
        ASSERT_TRUE(told) << "the damage was never told";
        EXPECT_THAT(*told, HasSubstr(translate(kill.damage.told)));
        if (kill.damage.isCopied) {
            EXPECT_THAT(*told, HasSubstr(std::string(GameConfig::DATABASE_NAME) +
                                         (isFoundAgain ? ".damaged-2" : ".damaged-1")));
        }
        const auto account = proxy<AccountProxy>().getCurrentAccount();
        EXPECT_EQ(account != nullptr, kill.damage.isAccountRebuilt);
        if (account) {
            EXPECT_EQ(account->name, translate("cowboy"));
            EXPECT_FALSE(account->difficulty);
        }
        game.tap(translate("ok"));
        game.declineSignIn();
    }
    GameDriver again({.storageDirectory = folder()});
    again.toMainMenu();
    EXPECT_FALSE(notice(again));
}

INSTANTIATE_TEST_SUITE_P(, KilledStartTest, ValuesIn(KILLS), PrintToStringParamName());

} // namespace
} // namespace boxcar::test
