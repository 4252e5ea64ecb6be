#include "game/GameConfig.hpp"
#include "game/NotificationList.hpp"
#include "game/account/AccountDataVO.hpp"
#include "game/lang/LanguageProxy.hpp"
#include "journeys/support/Desktop.hpp"
#include "platform/runtime/MessageWindow.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/runtime/System.hpp"
#include "platform/storage/SqlConnection.hpp"
#include "support/GameDriver.hpp"

#include <fstream>
#include <gmock/gmock.h>
#include <unistd.h>

namespace boxcar::test {
namespace {

namespace fs = std::filesystem;
using namespace testing;

/// The ways a player closes the window.
enum class Answer { OK_BUTTON, ENTER, CLOSE_BUTTON };

/// A save folder that the game cannot use, as a player may meet it.
struct Obstacle {
    const char* name;
    /// Prepares the save folder, and returns what to put before the game's command line.
    std::function<std::vector<std::string>(const fs::path& folder)> place;
    const char* key;
    /// Whether the message names the save file rather than its folder.
    bool isFileNamed;
    Answer answer;
    bool needsOwnMounts = false;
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

/// What puts the game in a mount namespace of its own, where this user may have one.
std::optional<std::vector<std::string>> ownMounts() {
    if (geteuid() == 0 && std::system("unshare --mount true 2>/dev/null") == 0)
        return std::vector<std::string>{"unshare", "--mount"};
    if (std::system("unshare --user --map-root-user --mount true 2>/dev/null") == 0)
        return std::vector<std::string>{"unshare", "--user", "--map-root-user", "--mount"};
    return std::nullopt;
}

/// A damaged save on a disk with room for it but not for its copy: a small memory disk of the game's own.
std::vector<std::string> fullDisk(const fs::path& folder) {
    {
        GameDriver game({.storageDirectory = folder});
        sendNotification(NotificationList::CREATE_ACCOUNT, CreateAccountParamVO{.name = "Ann"});
    }
    SqlConnection(folder / GameConfig::DATABASE_NAME, SqlConnection::Mode::CREATE)
        .execute("UPDATE accounts SET account = 'Ann'");
    constexpr std::uintmax_t PAGE = 4096;
    const auto room = (file_size(folder / GameConfig::DATABASE_NAME) + PAGE - 1) / PAGE * PAGE + PAGE;
    const fs::path staged = folder.parent_path() / "staged";
    fs::copy(folder, staged, fs::copy_options::recursive);
    std::vector<std::string> command = ownMounts().value();
    command.insert(command.end(), {"sh", "-c",
                                   "mount -t tmpfs -o size=" + std::to_string(room) +
                                       " full \"$0\" && cp -a \"$1\"/. \"$0\" && shift && exec \"$@\"",
                                   folder.string(), staged.string()});
    return command;
}

const Obstacle OBSTACLES[] = {
    {"FolderInTheWay", folderInTheWay, "desktop_cannotStartInTheWay", true, Answer::OK_BUTTON},
    {"ReadOnlyFolder", readOnlyFolder, "desktop_cannotStartNoPermission", false, Answer::ENTER},
    {"FullDisk", fullDisk, "desktop_cannotStartDiskFull", false, Answer::CLOSE_BUTTON, true},
};

struct Language {
    const char* locale;
    const char* name;
};

const Language LANGUAGES[] = {{"en_US.UTF-8", "english"},
                              {"id_ID.UTF-8", "indonesian"},
                              {"de_DE.UTF-8", "german"},
                              {"ja_JP.UTF-8", "japanese"},
                              {"th_TH.UTF-8", "thai"}};

ErrorWindowText windowText(std::string_view language, std::string_view key, const fs::path& named) {
    const BaseLanguage texts = LanguageProxy::textsOf(language);
    return {.title = texts.text("desktop_cannotStartTitle"),
            .message = texts.text(key) + "\n" + named.string(),
            .button = texts.text("ok"),
            .languageCode = std::string(LanguageProxy::codeOf(language))};
}

/// Pixels of the window's light text on its dark ground.
int lightPixels(const Bitmap& picture) {
    int count = 0;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            count += (picture.colorAt(x, y) >> 8 & 0xFF) > 0xB0;
    return count;
}

/// Everything below the folder, with the contents of its files.
std::map<fs::path, std::string> contentsOf(const fs::path& folder) {
    std::map<fs::path, std::string> contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        std::ifstream file(entry.path(), std::ios::binary);
        contents[entry.path().lexically_relative(folder)] =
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
    if (obstacle.needsOwnMounts && !ownMounts())
        GTEST_SKIP() << "no mount namespace of our own here";
    const fs::path folder = dataHome.path() / Descriptor::read().id;
    std::vector<std::string> command = obstacle.place(folder);
    const auto before = contentsOf(folder);
    const fs::path program = System::executableDirectory().parent_path() / "app" / Descriptor::read().id;
    command.insert(command.end(),
                   {"env", "-i", "DISPLAY=" + desktop.name(), "XDG_DATA_HOME=" + dataHome.path().string(),
                    std::string("LANG=") + language.locale, "SDL_AUDIODRIVER=none", program.string()});

    Process game(command);
    const fs::path named = obstacle.isFileNamed ? folder / GameConfig::DATABASE_NAME : folder;
    const ErrorWindowText text = windowText(language.name, obstacle.key, named);
    const auto window = desktop.adoptWindow(text.title);
    const ErrorWindowFace face(text);
    // Drawn at once, but not before the window is mapped: it shows the whole message once it shows anything.
    Bitmap picture = desktop.picture(face.size());
    await(
        [&] {
            picture = desktop.picture(face.size());
            return picture == face.picture();
        },
        [] { return std::string("the window to show the whole message"); });
    if (const char* const directory = std::getenv("BOXCAR_SCREENSHOTS"))
        picture.savePng(fs::path(directory) /
                        (std::string("cannot-start-") + obstacle.name + "-" + language.name + ".png"));

    EXPECT_THAT(game.output(),
                HasSubstr("cannot start: cannot use the save file " + (folder / GameConfig::DATABASE_NAME).string()));
    EXPECT_THAT(game.output(), HasSubstr(text.title + ": " + text.message));
    // The whole message, in its own script, is what the window shows.
    EXPECT_GT(lightPixels(picture), 500);

    // As the game sees it, which may be on a disk of its own.
    EXPECT_EQ(contentsOf(fs::path("/proc") / std::to_string(game.id()) / "root" / folder.relative_path()), before);

    switch (obstacle.answer) {
    case Answer::OK_BUTTON: desktop.click(face.button().center()); break;
    case Answer::ENTER: desktop.pressKey("Return"); break;
    case Answer::CLOSE_BUTTON: desktop.close(window); break;
    }
    EXPECT_EQ(game.exitCode(), EXIT_FAILURE);
    EXPECT_EQ(contentsOf(folder), before);
}

/// Every language's messages, laid out for the window: whole, with a glyph for each character.
TEST(FailureWindowFaceTest, ShowsEachMessageWholeInEveryLanguage) {
    const fs::path folder = "/home/ann/.local/share/boxcar-holdem-with-a-long-folder-name/boxcar.db";
    LanguageProxy languages;
    languages.onRegister();
    for (const std::string& language : languages.getLanguages()) {
        for (const auto& obstacle : OBSTACLES) {
            SCOPED_TRACE(language + " " + obstacle.key);
            const ErrorWindowText text = windowText(language, obstacle.key, folder);
            const ErrorWindowFace face(text);
            std::string shown;
            for (const auto& line : face.messageLines())
                shown += line;
            std::string message = text.message;
            std::erase(message, '\n');
            EXPECT_EQ(shown, message);
            EXPECT_TRUE(face.hasAllGlyphs());
            EXPECT_LE(face.size().height, 400);
            EXPECT_GT(lightPixels(face.picture()), 500);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, FailureWindowTest, Combine(ValuesIn(OBSTACLES), ValuesIn(LANGUAGES)), [](const auto& row) {
    return std::string(std::get<Obstacle>(row.param).name) + "In" + std::get<Language>(row.param).name;
});

} // namespace
} // namespace boxcar::test
