#include "game/GameConfig.hpp"
#include "game/NotificationList.hpp"
#include "game/account/AccountDataVO.hpp"
#include "game/db/DBConnectorProxy.hpp"
#include "game/db/SaveFolderError.hpp"
#include "game/lang/LanguageProxy.hpp"
#include "journeys/support/Desktop.hpp"
#include "journeys/support/Saves.hpp"
#include "platform/runtime/MessageWindow.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/runtime/System.hpp"
#include "platform/storage/SqlConnection.hpp"
#include "support/GameDriver.hpp"

#include <climits>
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
    /// What the message names: the save file, by default, or another path.
    std::function<fs::path(const fs::path& folder)> named;
    Answer answer;
    bool needsOwnMounts = false;
    /// What else the game's surroundings hold.
    std::vector<std::string> environment = {};
};

std::vector<std::string> folderInTheWay(const fs::path& folder) {
    fs::create_directories(folder / GameConfig::DATABASE_NAME);
    return {};
}

constexpr fs::perms READ_ONLY = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;

/// What makes permissions bind the game, when the tests run as the superuser: a user namespace of its own, or another
/// user where there is none, who then needs a way into the data home.
std::vector<std::string> asPlainUser(const fs::path& dataHome) {
    if (geteuid() != 0)
        return {};
    if (std::system("unshare --user true 2>/dev/null") == 0)
        return {"unshare", "--user"};
    fs::permissions(dataHome, fs::perms::others_exec | fs::perms::others_read, fs::perm_options::add);
    return {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
}

std::vector<std::string> readOnlyFolder(const fs::path& folder) {
    fs::create_directories(folder);
    fs::permissions(folder, READ_ONLY);
    return asPlainUser(folder.parent_path());
}

/// The save folder is yet to be made, in a home where nothing may be written.
std::vector<std::string> readOnlyHome(const fs::path& folder) {
    fs::create_directories(folder.parent_path());
    fs::permissions(folder.parent_path(), READ_ONLY);
    return asPlainUser(folder.parent_path());
}

std::vector<std::string> readOnlyFile(const fs::path& folder) {
    { GameDriver game({.storageDirectory = folder}); }
    fs::permissions(folder / GameConfig::DATABASE_NAME, READ_ONLY);
    fs::permissions(folder, fs::perms::all);
    return asPlainUser(folder.parent_path());
}

/// Letting the file alone be written would not do: its journal goes beside it.
std::vector<std::string> readOnlyFileAndFolder(const fs::path& folder) {
    { GameDriver game({.storageDirectory = folder}); }
    fs::permissions(folder / GameConfig::DATABASE_NAME, READ_ONLY);
    fs::permissions(folder, READ_ONLY);
    return asPlainUser(folder.parent_path());
}

std::vector<std::string> fileInThePath(const fs::path& folder) {
    fs::create_directories(folder.parent_path());
    std::ofstream(folder) << "notes";
    return {};
}

/// A save that a later version wrote, with a table that this one does not know of.
std::vector<std::string> newerSave(const fs::path& folder) {
    { GameDriver game({.storageDirectory = folder}); }
    SqlConnection save(folder / GameConfig::DATABASE_NAME, SqlConnection::Mode::CREATE);
    save.execute("UPDATE application SET version = '9.0.0'");
    save.execute("CREATE TABLE friends (name TEXT)");
    return {};
}

/// The save on a drive that is not there.
std::vector<std::string> danglingLink(const fs::path& folder) {
    fs::create_directories(folder);
    fs::create_symlink(folder.parent_path() / "drive" / "saves.vu", folder / GameConfig::DATABASE_NAME);
    return {};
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

/// A sound save on a disk that has no block left: the start's first write fails, wherever it comes. What fills the
/// disk lies beside the folder, which is bound in from the disk.
std::vector<std::string> fullDiskUnderAGoodSave(const fs::path& folder) {
    {
        GameDriver game({.storageDirectory = folder});
        sendNotification(NotificationList::CREATE_ACCOUNT, CreateAccountParamVO{.name = "Ann"});
    }
    const fs::path staged = folder.parent_path() / "staged";
    const fs::path disk = folder.parent_path() / "disk";
    fs::copy(folder, staged, fs::copy_options::recursive);
    fs::create_directories(disk);
    std::vector<std::string> command = ownMounts().value();
    command.insert(command.end(),
                   {"sh", "-c",
                    "mount -t tmpfs -o size=256k full \"$2\" && mkdir \"$2\"/save && cp -a \"$1\"/. \"$2\"/save && "
                    "mount --bind \"$2\"/save \"$0\" && { dd if=/dev/zero of=\"$2\"/filler bs=4k 2>/dev/null; "
                    "dd if=/dev/zero of=\"$2\"/rest bs=1 2>/dev/null; shift 2 && exec \"$@\"; }",
                    folder.string(), staged.string(), disk.string()});
    return command;
}

fs::path saveFile(const fs::path& folder) {
    return folder / GameConfig::DATABASE_NAME;
}

fs::path itself(const fs::path& folder) {
    return folder;
}

const Obstacle OBSTACLES[] = {
    {"FolderInTheWay", folderInTheWay, "desktop_cannotStartInTheWay", saveFile, Answer::OK_BUTTON},
    {"ReadOnlyFolder", readOnlyFolder, "desktop_cannotStartNoPermission", itself, Answer::ENTER},
    {"ReadOnlyHome", readOnlyHome, "desktop_cannotStartNoFolderPermission", &fs::path::parent_path, Answer::OK_BUTTON},
    {"ReadOnlyFile", readOnlyFile, "desktop_cannotStartReadOnlyFile", saveFile, Answer::ENTER},
    {"ReadOnlyFileAndFolder", readOnlyFileAndFolder, "desktop_cannotStartNoPermission", itself, Answer::ENTER},
    {"FileInThePath", fileInThePath, "desktop_cannotStartFileInTheWay", itself, Answer::OK_BUTTON},
    {"FullDisk", fullDisk, "desktop_cannotStartDiskFull", itself, Answer::CLOSE_BUTTON, true},
    {"FullDiskUnderAGoodSave", fullDiskUnderAGoodSave, "desktop_cannotStartDiskFull", itself, Answer::ENTER, true},
    {"NewerSave", newerSave, "desktop_cannotStartNewerSave", saveFile, Answer::ENTER},
    {"DanglingLink", danglingLink, "desktop_cannotStartLink",
     [](const fs::path& folder) { return folder.parent_path() / "drive" / "saves.vu"; }, Answer::CLOSE_BUTTON},
    // Two failures in one start: the save's is told, as the start meets it before it asks for a window, and it is the
    // one that a new graphics driver would not mend.
    {"FullDiskAndABrokenDriver",
     fullDiskUnderAGoodSave,
     "desktop_cannotStartDiskFull",
     itself,
     Answer::ENTER,
     true,
     {"LIBGL_DRIVERS_PATH=/nonexistent"}},
    {"NewerSaveAndABrokenDriver",
     newerSave,
     "desktop_cannotStartNewerSave",
     saveFile,
     Answer::OK_BUTTON,
     false,
     {"LIBGL_ALWAYS_SOFTWARE=1", "GALLIUM_DRIVER=bogus"}},
};

struct Language {
    const char* locale;
    const char* name;
    /// The player's list of languages, tried in turn, where there is one.
    const char* list = "";
    const char* label = name;
};

const Language LANGUAGES[] = {{"en_US.UTF-8", "english"}, {"id_ID.UTF-8", "indonesian"},
                              {"de_DE.UTF-8", "german"},  {"ja_JP.UTF-8", "japanese"},
                              {"th_TH.UTF-8", "thai"},    {"en_US.UTF-8", "thai", "xx:th:de", "thaiAfterAnUnknownOne"}};

/// Pixels of the window's light text on its dark ground.
int lightPixels(const Bitmap& picture) {
    int count = 0;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            count += (picture.colorAt(x, y) >> 8 & 0xFF) > 0xB0;
    return count;
}

/// Everything below the folder, with the contents of its files.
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
    const fs::path program = shippedProgram();
    command.insert(command.end(), {"env", "-i", "DISPLAY=" + desktop.name(),
                                   "XDG_DATA_HOME=" + dataHome.path().string(), std::string("LANG=") + language.locale,
                                   std::string("LANGUAGE=") + language.list, "SDL_AUDIODRIVER=none"});
    command.insert(command.end(), obstacle.environment.begin(), obstacle.environment.end());
    command.push_back(program.string());

    Process game(command);
    const ErrorWindowText text = failureWindowText(language.name, obstacle.key, obstacle.named(folder));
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
                        (std::string("cannot-start-") + obstacle.name + "-" + language.label + ".png"));

    EXPECT_THAT(game.output(),
                HasSubstr("cannot start: cannot use the save file " + (folder / GameConfig::DATABASE_NAME).string()));
    EXPECT_THAT(game.output(), HasSubstr(text.title + ": " + text.message));
    // The whole message, in its own script, is what the window shows.
    EXPECT_GT(lightPixels(picture), 500);

    // As the game sees it, which may be on a disk of its own.
    EXPECT_EQ(contentsOf(fs::path("/proc") / std::to_string(game.id()) / "root" / folder.relative_path()), before);
    EXPECT_FALSE(game.hasEnded()) << "the window went before the player answered it";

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
    const fs::path folder =
        "/home/ann-marie/.local/share/boxcar-holdem-with-a-long-folder-name/saves-of-the-game/boxcar.db";
    LanguageProxy languages;
    languages.onRegister();
    for (const std::string& language : languages.getLanguages()) {
        for (const auto& obstacle : OBSTACLES) {
            SCOPED_TRACE(language + " " + obstacle.key);
            const ErrorWindowText text = failureWindowText(language, obstacle.key, folder);
            const ErrorWindowFace face(text);
            std::string shown;
            std::vector<std::size_t> breaks;
            for (const auto& line : face.messageLines())
                breaks.push_back((shown += line).size());
            std::string message = text.message;
            std::erase(message, '\n');
            EXPECT_EQ(shown, message);
            // The path breaks only after a slash, never at the hyphens of its names.
            const auto pathStart = shown.rfind(folder.string());
            for (const std::size_t at : breaks) {
                if (at > pathStart && at < shown.size()) {
                    EXPECT_EQ(shown[at - 1], '/') << shown.substr(pathStart);
                }
            }
            EXPECT_TRUE(face.hasAllGlyphs());
            EXPECT_LE(face.size().height, 400);
            if (const char* const directory = std::getenv("BOXCAR_SCREENSHOTS"); directory && language == "english")
                face.picture().savePng(fs::path(directory) / (std::string("long-path-") + obstacle.name + ".png"));
            EXPECT_GT(lightPixels(face.picture()), 500);
        }
    }
}

/// A save folder below `root`, named `name`, whose longest file beside the save has a path of that many bytes.
fs::path folderWithLongestPath(const fs::path& root, std::size_t length, const std::string& name) {
    const fs::path save = root / name / GameConfig::DATABASE_NAME;
    fs::path parent = root;
    for (std::size_t left = length - DBConnectorProxy::longestPathBeside(save).string().size(); left > 0;) {
        const std::size_t part = std::clamp<std::size_t>(left - 1, 1, 100);
        parent /= std::string(part, 'n');
        left -= part + 1;
    }
    return parent / name;
}

// SQLite refuses a path longer than it takes, saying no more than that it cannot open the file.
TEST(SavePathLength, UpToWhatSqliteTakesTheGameStartsAndOneByteMoreIsToldAsTooLong) {
    TemporaryDirectory root;
    const std::string id = Descriptor::read().id;
    const std::size_t longest = SqlConnection::longestPath();
    ASSERT_GT(longest, root.path().string().size() + 100);
    const auto longestOf = [](const fs::path& folder) {
        return DBConnectorProxy::longestPathBeside(folder / GameConfig::DATABASE_NAME).string().size();
    };
    // The limit is SQLite's own: a file whose journal has a path of that length opens, one of a byte more does not.
    for (const std::size_t length : {longest, longest + 1}) {
        const fs::path folder = folderWithLongestPath(root.path() / "sqlite", length, "files");
        std::string file = DBConnectorProxy::longestPathBeside(folder / GameConfig::DATABASE_NAME).string();
        file.resize(file.size() - SqlConnection::JOURNAL.size());
        fs::create_directories(folder);
        const auto open = [&] { SqlConnection(file, SqlConnection::Mode::CREATE).execute("SELECT 1"); };
        if (length == longest)
            EXPECT_NO_THROW(open());
        else
            EXPECT_THROW(open(), SqlError);
    }
    {
        const fs::path folder = folderWithLongestPath(root.path() / "fits", longest, id);
        ASSERT_EQ(longestOf(folder), longest);
        GameDriver game({.storageDirectory = folder});
        EXPECT_TRUE(fs::exists(folder / GameConfig::DATABASE_NAME));
    }

    // A save file that is a link to a place whose path is too long.
    {
        const fs::path far = folderWithLongestPath(root.path() / "far", longest + 1, "saves");
        fs::create_directories(far);
        std::ofstream(far / GameConfig::DATABASE_NAME) << "";
        const fs::path folder = root.path() / "linked" / id;
        fs::create_directories(folder);
        fs::create_symlink(far / GameConfig::DATABASE_NAME, folder / GameConfig::DATABASE_NAME);
        try {
            GameDriver game({.storageDirectory = folder});
            ADD_FAILURE() << "the game started";
        } catch (const SaveFolderError& error) {
            EXPECT_EQ(error.cause(), SaveFolderError::Cause::PATH_TOO_LONG) << error.what();
            EXPECT_EQ(error.named(), far);
        }
    }

    // The system's own limit on a name, which its folder meets first.
    try {
        GameDriver game({.storageDirectory = root.path() / std::string(NAME_MAX + 1, 'n') / id});
        ADD_FAILURE() << "the game started";
    } catch (const SaveFolderError& error) {
        EXPECT_EQ(error.cause(), SaveFolderError::Cause::PATH_TOO_LONG) << error.what();
    }

    const fs::path folder = folderWithLongestPath(root.path() / "over", longest + 1, id);
    ASSERT_EQ(longestOf(folder), longest + 1);
    Desktop desktop;
    Process game({"env", "-i", "DISPLAY=" + desktop.name(), "XDG_DATA_HOME=" + folder.parent_path().string(),
                  "LANG=en_US.UTF-8", "SDL_AUDIODRIVER=none", shippedProgram().string()});
    const ErrorWindowText text = failureWindowText("english", "desktop_cannotStartPathTooLong", folder);
    desktop.adoptWindow(text.title);
    const ErrorWindowFace face(text);
    await([&] { return desktop.picture(face.size()) == face.picture(); },
          [] { return std::string("the window to say that the path is too long"); });
    desktop.pressKey("Return");
    EXPECT_EQ(game.exitCode(), EXIT_FAILURE);
    EXPECT_THAT(game.output(), HasSubstr(text.message));
    // Told before anything was written.
    EXPECT_FALSE(fs::exists(folder));
}

// A path of thousands of bytes would make the window taller than the screen: its middle gives way.
TEST(FailureWindowFaceTest, ALongPathIsCutInItsMiddleAndTheWindowFitsTheScreen) {
    const std::string manyFolders = [] {
        std::string path = "/home/ann";
        while (path.size() < 3850)
            path += "/folder-" + std::to_string(path.size());
        return path + "/the-end";
    }();
    const std::string longNames =
        "/home/" + std::string(250, 'a') + "/" + std::string(250, 'b') + "/" + std::string(250, 'c') + "/the-end";
    // Up to six lines a path shows whole; from seven on it is cut.
    const auto linesOf = [](const std::string& path) {
        return ErrorWindowFace(failureWindowText("english", "desktop_cannotStartPathTooLong", path)).messageLines();
    };
    const auto isCut = [&](const std::string& path) {
        const auto lines = linesOf(path);
        return std::ranges::find(lines, "\u2026") != lines.end();
    };
    std::string whole = "/home/ann";
    for (std::string next = whole; !isCut(next); next += "/folder-" + std::to_string(next.size()))
        whole = next;
    const auto lines = linesOf(whole);
    const auto pathStart = std::ranges::find_if(lines, [](const std::string& line) { return line.starts_with('/'); });
    EXPECT_EQ(lines.end() - pathStart, 6);

    for (const std::string& path : {manyFolders, longNames}) {
        SCOPED_TRACE(path.substr(0, 40));
        const ErrorWindowText text = failureWindowText("english", "desktop_cannotStartPathTooLong", path);
        const ErrorWindowFace face(text);
        const auto lines = face.messageLines();
        EXPECT_LE(face.size().height, 400);
        EXPECT_THAT(lines, Contains(HasSubstr("\u2026")));
        std::string shown;
        for (const auto& line : lines)
            shown += line;
        EXPECT_THAT(shown, HasSubstr(path.substr(0, 30)));
        EXPECT_THAT(shown, EndsWith("/the-end"));
        EXPECT_TRUE(face.hasAllGlyphs());
        if (const char* const directory = std::getenv("BOXCAR_SCREENSHOTS"))
            face.picture().savePng(fs::path(directory) / ("cut-path-" + std::to_string(path.size()) + ".png"));
    }
}

INSTANTIATE_TEST_SUITE_P(, FailureWindowTest, Combine(ValuesIn(OBSTACLES), ValuesIn(LANGUAGES)), [](const auto& row) {
    return std::string(std::get<Obstacle>(row.param).name) + "In" + std::get<Language>(row.param).label;
});

} // namespace
} // namespace boxcar::test
