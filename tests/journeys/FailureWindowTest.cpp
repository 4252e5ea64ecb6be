#include "game/GameConfig.hpp"
#include "game/NotificationList.hpp"
#include "game/account/AccountDataVO.hpp"
#include "game/lang/LanguageProxy.hpp"
#include "journeys/support/Desktop.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/runtime/System.hpp"
#include "platform/storage/SqlConnection.hpp"
#include "support/GameDriver.hpp"

#include <csignal>
#include <fstream>
#include <gmock/gmock.h>
#include <unistd.h>

namespace boxcar::test {
namespace {

namespace fs = std::filesystem;
using namespace testing;

/// A save folder that the game cannot use, as a player may meet it.
struct Obstacle {
    const char* name;
    /// Prepares the save folder, and returns what to put before the game's command line.
    std::function<std::vector<std::string>(const fs::path& folder)> place;
    const char* key;
    /// Whether the message names the save file rather than its folder.
    bool isFileNamed;
};

std::vector<std::string> folderInTheWay(const fs::path& folder) {
    fs::create_directories(folder / GameConfig::DATABASE_NAME);
    return {};
}

std::vector<std::string> readOnlyFolder(const fs::path& folder) {
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    if (geteuid() != 0)
        return {};
    // Permissions bind the superuser only inside a user namespace of its own, or as another user where there is none.
    if (std::system("unshare --user true 2>/dev/null") == 0)
        return {"unshare", "--user"};
    fs::permissions(folder.parent_path(), fs::perms::others_exec | fs::perms::others_read, fs::perm_options::add);
    return {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
}

/// A damaged save on a disk too full for its copy.
std::vector<std::string> fullDisk(const fs::path& folder) {
    {
        GameDriver game({.storageDirectory = folder});
        sendNotification(NotificationList::CREATE_ACCOUNT, CreateAccountParamVO{.name = "Ann"});
    }
    SqlConnection(folder / GameConfig::DATABASE_NAME, SqlConnection::Mode::CREATE)
        .execute("UPDATE accounts SET account = 'Ann'");
    const auto limit = file_size(folder / GameConfig::DATABASE_NAME) / 2;
    return {"prlimit", "--fsize=" + std::to_string(limit)};
}

const Obstacle OBSTACLES[] = {
    {"FolderInTheWay", folderInTheWay, "desktop_cannotStartInTheWay", true},
    {"ReadOnlyFolder", readOnlyFolder, "desktop_cannotStartNoPermission", false},
    {"FullDisk", fullDisk, "desktop_cannotStartDiskFull", false},
};

struct Language {
    const char* locale;
    const char* name;
};

const Language LANGUAGES[] = {{"en_US.UTF-8", "english"}, {"id_ID.UTF-8", "indonesian"}, {"de_DE.UTF-8", "german"}};

/// Everything below the folder, with the contents of its files.
std::map<fs::path, std::string> contentsOf(const fs::path& folder) {
    std::map<fs::path, std::string> contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        std::ifstream file(entry.path(), std::ios::binary);
        contents[entry.path()] =
            entry.is_directory() ? "folder" : std::string(std::istreambuf_iterator<char>(file), {});
    }
    return contents;
}

class FailureWindowTest : public TestWithParam<std::tuple<Obstacle, Language>> {
protected:
    Desktop desktop;
    TemporaryDirectory dataHome;
};

TEST_P(FailureWindowTest, SaysInThePlayersLanguageWhyTheGameCannotStartAndChangesNothing) {
    const auto& [obstacle, language] = GetParam();
    const fs::path folder = dataHome.path() / Descriptor::read().id;
    std::vector<std::string> command = obstacle.place(folder);
    const auto before = contentsOf(folder);
    const fs::path program = System::executableDirectory().parent_path() / "app" / Descriptor::read().id;
    command.insert(command.end(),
                   {"env", "-i", "DISPLAY=" + desktop.name(), "XDG_DATA_HOME=" + dataHome.path().string(),
                    std::string("LANG=") + language.locale, "SDL_AUDIODRIVER=none", program.string()});

    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    Process game(command);
    signal(SIGXFSZ, oldHandler);
    const BaseLanguage texts = LanguageProxy::textsOf(language.name);
    const std::string title = texts.text("desktop_cannotStartTitle");
    const auto window = desktop.adoptWindow(title);
    // Drawn at once, but not before the window is mapped.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const Bitmap picture = desktop.picture({1280, 400});
    if (const char* const directory = std::getenv("BOXCAR_SCREENSHOTS"))
        picture.savePng(fs::path(directory) /
                        (std::string("cannot-start-") + obstacle.name + "-" + language.name + ".png"));

    EXPECT_THAT(game.output(),
                HasSubstr("cannot start: cannot use the save file " + (folder / GameConfig::DATABASE_NAME).string()));
    const fs::path named = obstacle.isFileNamed ? folder / GameConfig::DATABASE_NAME : folder;
    EXPECT_THAT(game.output(), HasSubstr(title + ": " + texts.text(obstacle.key) + "\n" + named.string()));

    desktop.close(window);
    EXPECT_EQ(game.exitCode(), EXIT_FAILURE);
    EXPECT_EQ(contentsOf(folder), before);
}

INSTANTIATE_TEST_SUITE_P(, FailureWindowTest, Combine(ValuesIn(OBSTACLES), ValuesIn(LANGUAGES)), [](const auto& row) {
    return std::string(std::get<Obstacle>(row.param).name) + "In" + std::get<Language>(row.param).name;
});

} // namespace
} // namespace boxcar::test
