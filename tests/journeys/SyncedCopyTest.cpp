/*
 * Runs the shipped game under strace on a data folder whose database has been damaged, and checks
 * from the recorded system calls that a copy of the file is durable before the file itself is
 * changed. A first game, inside the test, makes the database with one account, and a row of
 * `DAMAGES` then spoils it. The traced run lasts until the main menu and is ended by a signal. Its
 * trace is parsed into one list of calls, in which small predicates find the syncs, the renaming
 * and the first touch. The checks compare positions in that list, so it must stay unchanged once
 * searched.
 */
#include "game/GameConfig.hpp"
#include "game/NotificationList.hpp"
#include "game/account/AccountDataVO.hpp"
#include "game/screen/ScreenNames.hpp"
#include "journeys/support/Process.hpp"
#include "journeys/support/Saves.hpp"
#include "platform/storage/SqlConnection.hpp"
#include "support/GameDriver.hpp"

#include <csignal>
#include <fstream>
#include <gmock/gmock.h>
#include <regex>

namespace boxcar::test {
namespace {

namespace fs = std::filesystem;
using namespace testing;

/// The calls that put a file on the disk, or change one.
constexpr std::string_view TRACED_CALLS =
    "trace=openat,write,pwrite64,fsync,fdatasync,rename,renameat,renameat2,unlink,unlinkat,ftruncate";

/// One traced call: its name, the paths of its file descriptors and the paths that it names.
struct Call {
    std::string name;
    std::vector<std::string> descriptors;
    // Each quoted string, with strace's escapes left in. For a write this is the written data, not
    // a path, so writes are matched by their descriptors instead.
    std::vector<std::string> paths;
    bool isTruncating = false;
    bool isCreating = false;
};

std::vector<Call> callsIn(const fs::path& trace) {
    // As strace writes them: "1234 fsync(5</a/b>) = 0", or the first part of one that another thread interrupts.
    static const std::regex CALL(R"(^\d+\s+(\w+)\((.*)$)");
    static const std::regex DESCRIPTOR(R"(\d+<([^>]*)>)");
    // A backslash takes the next character with it, so an escaped quote does not end the string.
    // The pattern itself contains `)"`, hence the raw string's own delimiter.
    static const std::regex PATH(R"x("((?:[^"\\]|\\.)*)")x");
    std::vector<Call> calls;
    std::ifstream file(trace);
    for (std::string line; std::getline(file, line);) {
        std::smatch match;
        // The second half of an interrupted call, "1234 <... fsync resumed>) = 0", does not match,
        // nor do lines about signals and exits. Such a call therefore counts once, at the place
        // where it began.
        if (!std::regex_search(line, match, CALL))
            continue;
        Call call{.name = match[1],
                  .isTruncating = match[2].str().find("O_TRUNC") != std::string::npos,
                  .isCreating = match[2].str().find("O_CREAT") != std::string::npos};
        const std::string arguments = match[2];
        for (std::sregex_iterator at(arguments.begin(), arguments.end(), DESCRIPTOR), end; at != end; ++at)
            call.descriptors.push_back((*at)[1]);
        for (std::sregex_iterator at(arguments.begin(), arguments.end(), PATH), end; at != end; ++at)
            call.paths.push_back((*at)[1]);
        calls.push_back(std::move(call));
    }
    return calls;
}

bool isSync(const Call& call, const fs::path& what) {
    return (call.name == "fsync" || call.name == "fdatasync") && !call.descriptors.empty() &&
           call.descriptors.front() == what.string();
}

bool isRename(const Call& call, const fs::path& from, const fs::path& to) {
    return call.name.starts_with("rename") && call.paths.size() == 2 && call.paths[0] == from.string() &&
           call.paths[1] == to.string();
}

/// A write to the file, its truncation, or its replacement or removal.
bool touches(const Call& call, const fs::path& file) {
    const auto isFile = [&](const std::string& path) { return path == file.string(); };
    if (call.name == "write" || call.name == "pwrite64" || call.name == "ftruncate")
        return !call.descriptors.empty() && isFile(call.descriptors.front());
    // The second path is the new name: a file renamed over the database replaces it.
    if (call.name.starts_with("rename"))
        return call.paths.size() == 2 && isFile(call.paths[1]);
    if (call.name.starts_with("unlink"))
        return std::ranges::any_of(call.paths, isFile);
    // Opening without O_TRUNC leaves the contents alone, so the game may open and read the damaged
    // file to copy it without this counting as a touch.
    if (call.name == "openat")
        return call.isTruncating && std::ranges::any_of(call.paths, isFile);
    return false;
}

/// A change of what the folder holds: a file made, written, renamed or removed in it.
bool changes(const Call& call, const fs::path& folder) {
    // Only direct children count: /d/a is in /d, while /d/s/a is not, and neither is /d itself.
    const auto isIn = [&](const std::string& path) { return fs::path(path).parent_path() == folder; };
    if (call.name == "write" || call.name == "pwrite64" || call.name == "ftruncate")
        return !call.descriptors.empty() && isIn(call.descriptors.front());
    // Either name of a rename will do, as moving a file out of the folder changes it as much as
    // moving one in.
    if (call.name.starts_with("rename") || call.name.starts_with("unlink"))
        return std::ranges::any_of(call.paths, isIn);
    if (call.name == "openat")
        return call.isCreating && std::ranges::any_of(call.paths, isIn);
    return false;
}

struct Damage {
    const char* name;
    std::function<void(const fs::path& file)> inflict;
};

// GoogleTest finds this by the argument's namespace, and would otherwise print a parameter as its
// raw bytes.
void PrintTo(const Damage& damage, std::ostream* stream) {
    *stream << damage.name;
}

const Damage DAMAGES[] = {
    // Mended in place.
    {"Account",
     [](const fs::path& file) {
         SqlConnection(file, SqlConnection::Mode::CREATE).execute("UPDATE accounts SET account = 'Ann'");
     }},
    // Replaced by a new file.
    {"Garbage", [](const fs::path& file) { std::ofstream(file) << std::string(30'000, 'x'); }},
    {"AnotherProgramsFile",
     [](const fs::path& file) {
         // With the game's file still there, CREATE TABLE would fail on the existing `accounts`.
         // The new table has the same name but other columns, so the file is a valid database that
         // the game did not write.
         fs::remove(file);
         SqlConnection other(file, SqlConnection::Mode::CREATE);
         other.execute("CREATE TABLE accounts (id INTEGER PRIMARY KEY, name TEXT)");
         other.execute("INSERT INTO accounts (name) VALUES ('Ann'), ('Bob')");
     }},
};

class SyncedCopyTest : public TestWithParam<Damage> {};

TEST_P(SyncedCopyTest, TheCopyOfADamagedFileAndItsFolderReachTheDiskBeforeTheFileIsTouched) {
    // Traces a trivial program first: this fails both where strace is not installed and where the
    // system forbids tracing, as in some containers.
    if (std::system("strace -o /dev/null true 2>/dev/null") != 0)
        GTEST_SKIP() << "no strace here";
    const TemporaryDirectory dataHome;
    // strace prints descriptors with their resolved paths, and the predicates compare plain
    // strings, so a symbolic link in the temporary path would keep them from matching. Only the
    // part that already exists can be made canonical.
    const fs::path folder = fs::canonical(dataHome.path()) / Descriptor::read().id;
    const fs::path file = folder / GameConfig::DATABASE_NAME;
    {
        GameDriver game({.storageDirectory = folder});
        sendNotification(NotificationList::CREATE_ACCOUNT, CreateAccountParamVO{.name = "Ann"});
    }
    GetParam().inflict(file);

    const fs::path trace = dataHome.path() / "trace";
    {
        Process game({"strace", "-f", "-qq", "-y", "-o", trace.string(), "-e", std::string(TRACED_CALLS), "env", "-i",
                      "XDG_DATA_HOME=" + dataHome.path().string(), "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=none",
                      "BOXCAR_LOG=1", "ASAN_OPTIONS=detect_leaks=0", shippedProgram().string(), "--size", "800x450"});
        await([&] { return game.output().find(ScreenNames::MAIN_MENU) != std::string::npos; },
              [&] { return "the main menu; the game has written:\n" + game.output(); });
        // The tracer holds off signals; the game, whose number leads each line, ends as a player's would.
        int gameId = 0;
        // strace starts env, which turns into the game by exec and keeps its process number. The
        // first line, "1234 openat(...", thus gives 1234 even if env itself made that call.
        std::ifstream(trace) >> gameId;
        kill(gameId, SIGTERM);
        // strace ends with the exit status of the program it ran, and by then the trace is
        // complete.
        EXPECT_EQ(game.exitCode(), EXIT_SUCCESS) << game.output();
    }

    const fs::path copy = file.string() + ".damaged-1";
    const auto calls = callsIn(trace);
    // The copy is written under a name of its own, which its renaming tells.
    const auto renamedToCopy = std::ranges::find_if(calls, [&](const Call& call) {
        return call.name.starts_with("rename") && call.paths.size() == 2 && call.paths[1] == copy.string();
    });
    ASSERT_NE(renamedToCopy, calls.end()) << "the copy never got its name";
    const fs::path part = renamedToCopy->paths[0];
    const auto firstTouch = std::ranges::find_if(calls, [&](const Call& call) { return touches(call, file); });
    ASSERT_NE(firstTouch, calls.end()) << "the damaged file was never mended nor replaced";
    // Ends at the first touch, so a search that finds nothing in it returns `firstTouch`, not
    // `calls.end()`; the expectations below compare with that.
    const auto before = std::ranges::subrange(calls.begin(), firstTouch);
    // The descriptor is printed with the path it has at that moment, so only a sync made before
    // the renaming shows the name `part`.
    const auto copySynced = std::ranges::find_if(before, [&](const Call& call) { return isSync(call, part); });
    const auto copyNamed = std::ranges::find_if(before, [&](const Call& call) { return isRename(call, part, copy); });
    // At once: the copy's name may not wait for whatever else is to be written in the folder.
    const auto folderSynced = std::find_if(copyNamed + (copyNamed != firstTouch), firstTouch, [&](const Call& call) {
        // Stops at whichever comes first. Rename, fsync of the folder, write to the database
        // passes; rename, a new file in the folder, fsync of the folder stops at the new file and
        // fails. The search starts one past the rename, or at the end of the range if there was
        // none.
        return isSync(call, folder) || changes(call, folder);
    });
    EXPECT_NE(copySynced, firstTouch) << "the copy was not synced before the damaged file was touched";
    EXPECT_NE(copyNamed, firstTouch) << "the copy did not have its name before the damaged file was touched";
    EXPECT_LT(copySynced - calls.begin(), copyNamed - calls.begin()) << "the copy was named before it was synced";
    EXPECT_TRUE(folderSynced != firstTouch && isSync(*folderSynced, folder))
        << "the copy's folder was not synced before anything else changed in it";
    EXPECT_TRUE(fs::exists(copy));
}

INSTANTIATE_TEST_SUITE_P(, SyncedCopyTest, ValuesIn(DAMAGES), [](const auto& row) { return row.param.name; });

} // namespace
} // namespace boxcar::test
