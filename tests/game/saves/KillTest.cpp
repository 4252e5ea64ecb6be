#include "game/db/GameStateDataVO.hpp"
#include "game/db/StoredRecord.hpp"
#include "game/saves/SavesFixture.hpp"
#include "game/score/ScoreProxy.hpp"
#include "game/system/ApplicationDataVO.hpp"
#include "game/tutorial/TutorialId.hpp"
#include "game/tutorial/TutorialProxy.hpp"
#include "lang/LanguageManager.hpp"
#include "support/LessonPlayer.hpp"

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

namespace boxcar::test {
namespace {

constexpr int SAVES = 12;
/// The account is stored, then made current, then saved again and again; each raises the save counter by one.
constexpr int STEPS = 2 + SAVES;

/// Set in the child process only.
int writesToLive = 0;

/// Stands in for the system call through which SQLite writes. The last write gets only part of the way.
ssize_t fatalWrite(int descriptor, const void* bytes, size_t count, off_t offset) {
    if (--writesToLive > 0)
        return pwrite(descriptor, bytes, count, offset);
    SeededRandom random(static_cast<std::uint64_t>(offset));
    if (pwrite(descriptor, bytes, random.below(static_cast<int>(count) + 1), offset) >= 0)
        raise(SIGKILL);
    return -1;
}

class KillTest : public SavesFixture {
protected:
    static void createAccountAndSave() {
        database().init();
        // What a killed process has written stays written; waiting for the disk only guards against a power cut.
        database().connection().execute("PRAGMA synchronous = OFF");
        createAccount();
        for (int save = 1; save <= SAVES; ++save) {
            proxy<ScoreProxy>().setScore(1);
            account().nativeSave = std::to_string(save);
            sendNotification(SAVE_GAME);
        }
    }

    /// A copy of this process has this thread alone: none may be halfway through opening the window, holding locks
    /// that the copy would wait for for ever.
    static pid_t forkWithTheWindowOpen() {
        Runtime::instance().window();
        return fork();
    }

    /// Runs the work in a copy of this process that is killed at that write, and gives the copy's exit status.
    static int statusOfKilledAt(int write, const std::function<void()>& work) {
        const pid_t child = forkWithTheWindowOpen();
        if (child == 0) {
            writesToLive = write;
            sqlite3_vfs* const files = sqlite3_vfs_find(nullptr);
            files->xSetSystemCall(files, "pwrite64", reinterpret_cast<sqlite3_syscall_ptr>(fatalWrite));
            [&]() noexcept { work(); }();
            _exit(0);
        }
        int status = -1;
        waitpid(child, &status, 0);
        return status;
    }

    /// Plays in a copy of this process, and tells whether it was killed before it was done.
    static bool playUntilKilledAt(int write) {
        const int status = statusOfKilledAt(write, createAccountAndSave);
        EXPECT_TRUE(status == 0 || WTERMSIG(status) == SIGKILL) << status;
        return status != 0;
    }

    /// The account and the game state must be those that the counter promises.
    static void expectStateAfter(int steps) {
        const auto accounts = database().getAllAccounts().value();
        ASSERT_EQ(accounts.size(), steps > 0 ? 1u : 0u);
        if (accounts.empty())
            return;
        const int saves = std::max(0, steps - 2);
        EXPECT_EQ(accounts[0]->isActive, steps > 1);
        EXPECT_EQ(accounts[0]->nativeSave, saves > 0 ? std::to_string(saves) : "");
        EXPECT_EQ(require(database().getGameState(1)).scoreProxyData->score, saves);
    }
};

TEST_F(KillTest, AKillDuringAnyWriteLeavesTheOldStateOrTheNew) {
    const auto firstCount = database().getSaveID();
    database().disconnect();
    copy_file(file(), file(".new"));

    int kills = 0;
    int previousSteps = 0;
    for (bool wasKilled = true; wasKilled && !HasFailure(); kills += wasKilled) {
        SCOPED_TRACE("write " + std::to_string(kills + 1));
        copy_file(file(".new"), file(), std::filesystem::copy_options::overwrite_existing);
        remove(file("-journal"));
        wasKilled = playUntilKilledAt(kills + 1);

        database().init();
        const auto steps = static_cast<int>(database().getSaveID() - firstCount);
        EXPECT_THAT(steps - std::exchange(previousSteps, steps), ::testing::AnyOf(0, 1));
        expectStateAfter(steps);
        EXPECT_FALSE(exists(file(".damaged-1")));
        database().disconnect();
    }
    EXPECT_EQ(previousSteps, STEPS);
    EXPECT_GE(kills, 200);
}

TEST_F(KillTest, AKillDuringAnyWriteOfADamagedStartLeavesTheDamageOrTheMendedFileThatOwesItsNotice) {
    createAccount({.name = "Ann", .proDifficulty = true});
    database().disconnect();
    sql("UPDATE accounts SET account = 'Ann'");
    sql("UPDATE application SET applicationData = 'x', firstOpenDate = 'soon'");
    copy_file(file(), file(".broken"));

    int kills = 0;
    for (bool wasKilled = true; wasKilled && !HasFailure(); kills += wasKilled) {
        SCOPED_TRACE("write " + std::to_string(kills + 1));
        copy_file(file(".broken"), file(), std::filesystem::copy_options::overwrite_existing);
        remove(file("-journal"));
        remove(file(".damaged-1"));
        wasKilled = statusOfKilledAt(kills + 1, [] { database().init(); }) != 0;

        // A connection that may write, so that what the killed one left half done is rolled back.
        SqlConnection check(file(), SqlConnection::Mode::CREATE);
        const SqlValue stored = check.execute("SELECT account FROM accounts").rows.at(0).at("account");
        const auto* const blob = std::get_if<Bytes>(&stored);
        const auto account = StoredRecord<AccountDataVO>::fromBlob(blob ? *blob : Bytes()).record;
        const bool owesNotice = check.hasColumn("untoldDamage", "areas");
        EXPECT_TRUE(exists(file(".damaged-1")));
        EXPECT_EQ(account != nullptr, owesNotice) << "mended, but not told; or told of nothing";
        if (account) {
            EXPECT_EQ(account->name, translate("cowboy"));
            EXPECT_FALSE(account->difficulty);
            const auto areas =
                std::get<std::int64_t>(check.execute("SELECT areas FROM untoldDamage").rows.at(0).at("areas"));
            EXPECT_TRUE(areas & SaveDamage::PROFILE);
            EXPECT_TRUE(areas & SaveDamage::SETTINGS);
            const SqlValue installRecord =
                check.execute("SELECT applicationData FROM application").rows.at(0).at("applicationData");
            const auto* const installBlob = std::get_if<Bytes>(&installRecord);
            EXPECT_NE(StoredRecord<ApplicationDataVO>::fromBlob(installBlob ? *installBlob : Bytes()).record, nullptr);
            EXPECT_NE(check.execute("SELECT firstOpenDate FROM application").rows.at(0).at("firstOpenDate"),
                      SqlValue("soon"));
        }
        EXPECT_TRUE(wasKilled || owesNotice);
    }
    EXPECT_GE(kills, 3);
}

TEST_F(KillTest, AKillDuringTheFirstOpenLeavesNoSaveOrAWholeOne) {
    database().disconnect();
    int kills = 0;
    for (bool wasKilled = true; wasKilled && !HasFailure(); kills += wasKilled) {
        SCOPED_TRACE("write " + std::to_string(kills + 1));
        for (const char* const suffix : {"", "-journal", ".fresh", ".fresh-journal"})
            remove(file(suffix));
        wasKilled = statusOfKilledAt(kills + 1, [] { database().init(); }) != 0;
        // Never an empty or table-less file of the game's own making, which the next start would tell as damage.
        if (exists(file())) {
            EXPECT_TRUE(SqlConnection(file(), SqlConnection::Mode::CREATE).hasColumn("application", "saveid"));
        }
    }
    EXPECT_GE(kills, 1);
}

/// A moment at which the process dies, and the lesson whose tick must outlive it.
struct Kill {
    const char* name;
    std::string_view chapter;
};

void PrintTo(const Kill& kill, std::ostream* stream) {
    *stream << kill.name;
}

const Kill KILLS[] = {
    {"OneSecondAfterALessonsPayout", TutorialId::BASICS},
    {"OneSecondAfterTheLastLessonsPayout", TutorialId::REAL_DEAL},
};

class KilledTest : public SavesFixture, public ::testing::WithParamInterface<Kill> {};

TEST_P(KilledTest, KeepsTheTickOfAFinishedLesson) {
    game().toIdleMainMenu();
    LessonPlayer student(game());
    student.enterTable();
    student.choose(GetParam().chapter);
    student.playToEnd();
    game().wait(1);
    stop();

    start();
    EXPECT_THAT(proxy<TutorialProxy>().proxyData()->completedTutorials, ::testing::ElementsAre(GetParam().chapter));
}

INSTANTIATE_TEST_SUITE_P(, KilledTest, ::testing::ValuesIn(KILLS), ::testing::PrintToStringParamName());

} // namespace
} // namespace boxcar::test
