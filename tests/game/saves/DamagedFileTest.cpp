/*
 * Damages a stored save in many ways, starts the game on it again, and checks what survives, what
 * the player is told and which copies of the file are left behind. The fixture stores three
 * probes, an account name, a finished lesson and a music volume, and reads them back as a bit mask
 * after a restart. A table of damages drives one long parameterised test, each entry carrying the
 * mask expected to survive. The tests after it use the fixture directly for copies that pile up, a
 * write limit, a locked file and random byte changes. The order matters throughout: damage, stop,
 * note the bytes, start, then look.
 */
#include "game/db/GameStateDataVO.hpp"
#include "game/db/StoredRecord.hpp"
#include "game/hatshop/HatProxy.hpp"
#include "game/options/OptionsProxy.hpp"
#include "game/player/PlayerProxy.hpp"
#include "game/saves/SavesFixture.hpp"
#include "game/system/ApplicationDataProxy.hpp"
#include "game/tutorial/TutorialProxy.hpp"
#include "game/view/ui/screen/interactive/Confirm.hpp"
#include "game/view/ui/screen/interactive/InteractiveInformation.hpp"
#include "game/view/ui/screen/mainmenu/MainMenuScreen.hpp"
#include "game/view/ui/screen/splash/UpsellScreen.hpp"
#include "lang/LanguageManager.hpp"
#include "support/Arrange.hpp"

#include <csignal>
#include <cstring>
#include <fstream>
#include <sys/resource.h>

namespace boxcar::test {
namespace {

/// What a player has to lose; each lies in a record of its own.
enum Kept { NOTHING = 0, NAME = 1, LESSON = 2, VOLUME = 4, ALL = NAME | LESSON | VOLUME };

/// Starts with a sound file, and the game stopped.
class DamagedFile : public SavesFixture {
public:
    using SavesFixture::file;
    using SavesFixture::sql;

    // SAVE_GAME has to follow the lesson, and the options save has to follow the volume, because
    // each stores what the proxies hold at that moment. The values set here are the ones kept()
    // looks for, so they must differ from what a fresh game starts with, or a loss would go
    // unnoticed.
    DamagedFile() {
        createAccount();
        arrange(proxy<TutorialProxy>().proxyData())->completedTutorials = {"basics"};
        sendNotification(SAVE_GAME);
        proxy<OptionsProxy>().setMusicVolume(1);
        proxy<ApplicationDataProxy>().requestOptionsSave();
        sql("UPDATE application SET version = '1.1.6'");
    }

    // Opening for reading as well as writing keeps the rest of the file; writing alone would
    // truncate it. With offset 4096 and length 100, only bytes 4096 to 4195 change.
    void overwrite(std::streamoff offset, std::size_t length) const {
        std::fstream(file(), std::ios::in | std::ios::out | std::ios::binary).seekp(offset) << std::string(length, 'x');
    }

    /// Swaps texts of equal length inside a blob.
    void replaceIn(const std::string& table, const std::string& column, const std::string& from,
                   const std::string& to) {
        // Only the first match is replaced. The lengths must agree because the copy writes over
        // the blob in place: a longer text would run into the bytes behind it, and a shorter one
        // would leave the tail of the old text.
        auto blob = stored<Bytes>(column, table);
        const auto place = std::ranges::search(blob, Bytes(from.begin(), from.end()));
        ASSERT_FALSE(place.empty());
        std::ranges::copy(to, place.begin());
        sql("UPDATE " + table + " SET " + column + " = @blob", {{"@blob", blob}});
    }

    // Decodes the record, lets the caller change it and encodes it again, so the blob stays well
    // formed and only its values are wrong. T is deduced from a std::function argument, as in
    // editState(), but must be named when a lambda is passed. The UPDATE has no WHERE and so
    // writes to every row of the table.
    template <class T>
    void edit(const std::string& table, const std::string& column, const std::function<void(T&)>& change) {
        const auto record = StoredRecord<T>::fromBlob(stored<Bytes>(column, table)).record;
        change(*record);
        sql("UPDATE " + table + " SET " + column + " = @blob", {{"@blob", StoredRecord<T>::toBlob(*record)}});
    }

    void editState(const std::function<void(GameStateDataVO&)>& change) { edit("accounts", "gamestate", change); }
    void editInstall(const std::function<void(ApplicationDataVO&)>& change) {
        edit("application", "applicationData", change);
    }

protected:
    // Reads raw bytes; a file that cannot be opened gives an empty string.
    static std::string contentOf(const std::filesystem::path& path) {
        std::ifstream stream(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    std::optional<std::string> notice() { return noticeOn(game()); }

    // Asks the running game, not the file, so it tells what a load made of the file. If only the
    // lesson is gone, the result is 1 | 0 | 4 = 5, which is NAME | VOLUME.
    static int kept() {
        const auto current = proxy<AccountProxy>().getCurrentAccount();
        return (current && current->name == "Ann" ? NAME : 0) |
               (proxy<TutorialProxy>().proxyData()->completedTutorials.empty() ? 0 : LESSON) |
               (proxy<OptionsProxy>().getMusicVolume() == 1 ? VOLUME : 0);
    }
};

// One way to damage the file and what must come of it. The name becomes part of the test's name,
// so it has to be unique and made of letters and digits.
struct Damage {
    const char* name;
    int kept;
    std::function<void(DamagedFile&)> inflict;
    /// A missing row or table leaves nothing to write over.
    bool isCopied = true;
    /// Nothing to copy, but the player is told.
    bool isEmpty = false;

    // A file cut to nothing is told without a copy; a deleted row brings neither a copy nor a
    // notice.
    bool isTold() const { return isCopied || isEmpty; }
};

// GoogleTest finds this by argument-dependent lookup, and PrintToStringParamName() builds the test
// names from it.
void PrintTo(const Damage& damage, std::ostream* stream) {
    *stream << damage.name;
}

auto running(const char* statement) {
    return [=](DamagedFile& test) { test.sql(statement); };
}

// The groups run from losing everything, through losing one record or its row, table or column, to
// wrong values that cost none of the three probes. Entries of the last group still expect a copy
// and a notice, as isCopied stays true by default.
const Damage DAMAGES[] = {
    {"CutInTheHeader", NOTHING, [](auto& test) { resize_file(test.file(), 60); }},
    {"CutInHalf", NOTHING, [](auto& test) { resize_file(test.file(), file_size(test.file()) / 2); }},
    {"CutToNothing", NOTHING, [](auto& test) { resize_file(test.file(), 0); }, false, true},
    {"Garbage", NOTHING, [](auto& test) { test.overwrite(0, 30'000); }},
    {"GarbageInAPage", NOTHING, [](auto& test) { test.overwrite(4096, 100); }},
    {"ForeignColumn", NOTHING, running("ALTER TABLE accounts RENAME id TO other")},
    {"ForeignTable", NOTHING, running("CREATE TABLE friends (name TEXT)")},
    {"AccountsWithoutIds", NOTHING,
     [](auto& test) {
         // Rebuilding the table under its old name keeps both blobs but leaves out the id column.
         test.sql("ALTER TABLE accounts RENAME TO old");
         test.sql("CREATE TABLE accounts (account BLOB, gamestate BLOB)");
         test.sql("INSERT INTO accounts SELECT account, gamestate FROM old");
         test.sql("DROP TABLE old");
     }},

    {"EmptyInstallRecord", NAME | LESSON, running("UPDATE application SET applicationData = x''")},
    {"InstallRecordOfAnotherType", NAME | LESSON,
     running("UPDATE application SET applicationData = (SELECT account FROM accounts)")},
    {"SettingsOfAnotherType", NAME | LESSON,
     [](auto& test) { test.replaceIn("application", "applicationData", "OptionsProxyDataVO", "OptionxProxyDataVO"); }},
    {"CutGameState", NAME | VOLUME, running("UPDATE accounts SET gamestate = substr(gamestate, 1, 900)")},
    {"NullGameState", NAME | VOLUME, running("UPDATE accounts SET gamestate = NULL")},
    {"GameStateOfAnotherType", NAME | VOLUME, running("UPDATE accounts SET gamestate = account")},
    {"TextForAnAccount", LESSON | VOLUME, running("UPDATE accounts SET account = 'Ann'")},

    {"NoInstallRow", NAME | LESSON, running("DELETE FROM application"), false},
    {"NoAccountsTable", VOLUME, running("DROP TABLE accounts"), false},
    {"NoInstallRecordColumn", NAME | LESSON, running("ALTER TABLE application DROP applicationData")},
    {"NoAccountColumn", LESSON | VOLUME, running("ALTER TABLE accounts DROP account")},
    {"NoGameStateColumn", NAME | VOLUME, running("ALTER TABLE accounts DROP gamestate")},

    {"CounterIsNoNumber", ALL, running("UPDATE application SET saveid = 'many'")},
    {"DateIsNoNumber", ALL, running("UPDATE application SET firstOpenDate = 'nan'")},
    {"AccountWithoutItsId", ALL,
     [](DamagedFile& test) {
         // The id inside the record now disagrees with its row; the test expects the account to
         // have id 1 after the load.
         test.edit<AccountDataVO>("accounts", "account", [](auto& account) { account.id = -1; });
     }},
    {"UnknownGender", ALL, [](auto& test) { test.replaceIn("accounts", "account", "male", "mule"); }},
    {"UnknownSpeed", ALL, [](auto& test) { test.replaceIn("application", "applicationData", "normal", "snails"); }},
    {"RefusedSpeed", ALL,
     [](auto& test) {
         test.editInstall([](auto& install) { install.optionsData->gameSpeed = PokerGameSpeed::FAST; });
     }},
    {"VolumeOutOfRange", ALL,
     [](auto& test) { test.editInstall([](auto& install) { install.optionsData->voice = 9; }); }},
    {"PartOfAnotherType", ALL,
     [](auto& test) { test.replaceIn("accounts", "gamestate", "ScoreProxyDataVO", "SpareProxyDataVO"); }},
    {"NullPart", ALL, [](auto& test) { test.editState([](auto& state) { state.hatProxyData = nullptr; }); }},
    {"NullTrophy", ALL,
     [](auto& test) {
         test.editState([](auto& state) { state.trophyProxyData->trophyItemDic.begin()->second = nullptr; });
     }},
    {"UnknownHat", ALL,
     [](auto& test) { test.editState([](auto& state) { state.hatProxyData->currentHatId = 999; }); }},
};

// GoogleTest does not allow TEST_F and TEST_P on one fixture class, so the parameterised test gets
// a class of its own and the plain tests keep DamagedFile.
class DamagedFileTest : public DamagedFile, public ::testing::WithParamInterface<Damage> {};

/// What the notice must say for what was lost, and where the copy is.
void expectTold(const std::string& notice, const Damage& damage, const std::filesystem::path& copy) {
    using ::testing::HasSubstr;
    // With no copy made, the notice must not send the player to a folder.
    if (damage.isEmpty) {
        EXPECT_THAT(notice, HasSubstr(translate("desktop_saveDamagedEmpty")));
        EXPECT_THAT(notice, ::testing::Not(HasSubstr(copy.parent_path().string())));
        return;
    }
    EXPECT_THAT(notice, HasSubstr(copy.parent_path().string()));
    EXPECT_THAT(notice, HasSubstr(copy.filename().string()));
    // One sentence stands for a total loss, so the lines for the single parts are not asked for.
    if (damage.kept == NOTHING) {
        EXPECT_THAT(notice, HasSubstr(translate("desktop_saveDamagedAll")));
        return;
    }
    const struct {
        int part;
        const char* key;
    } lines[] = {{NAME, "desktop_saveDamagedProfile"},
                 {LESSON, "desktop_saveDamagedProgress"},
                 {VOLUME, "desktop_saveDamagedSettings"}};
    // Asks for a line for each lost part. For CutGameState, kept is 5, so only LESSON (2) is
    // missing and only the progress line is required; with ALL none is.
    for (const auto& [part, key] : lines)
        if (!(damage.kept & part)) {
            EXPECT_THAT(notice, HasSubstr(translate(key))) << key;
        }
}

TEST_P(DamagedFileTest, ReachesTheMainMenuWithWhatCouldBeSavedAndSaysSoOnce) {
    const Damage& damage = GetParam();
    damage.inflict(*this);
    stop();
    // Read between stop and start, because the start may replace the file and the copy is compared
    // with these bytes later.
    const std::string damaged = contentOf(file());
    start();
    game().toMainMenu();

    EXPECT_EQ(game().hasLogged("The save file is damaged"), damage.isTold());
    EXPECT_EQ(exists(file(".damaged-1")), damage.isCopied);
    // A second copy would mean that the same damage was met twice.
    EXPECT_FALSE(exists(file(".damaged-2")));
    const auto told = notice();
    // Asserted, not merely expected, since the notice is dereferenced below.
    ASSERT_EQ(told.has_value(), damage.isTold());
    if (damage.isTold()) {
        expectTold(*told, damage, file(".damaged-1"));
        if (damage.isCopied) {
            // Comparing inside EXPECT_TRUE keeps the binary contents out of a failure's message.
            EXPECT_TRUE(contentOf(file(".damaged-1")) == damaged) << "the copy is not the damaged original";
        }
        game().wait(3);
        EXPECT_EQ(notice(), told) << "the sign-in question must wait for the notice to be read";
        game().tap(translate("ok"));
        game().waitUntil([this] { return game().find<Confirm>() != nullptr; }, "the sign-in question");
    }
    game().declineSignIn();
    // Told once a run: not again on the next visit of the main menu.
    game().tap(MainMenuScreen::OPEN_UPSELL);
    game().tap(UpsellScene::BACK_BUTTON);
    game().declineSignIn();
    EXPECT_FALSE(notice());
    EXPECT_TRUE(game().canTouch(require(game().find(MainMenuScreen::START_GAME))));
    EXPECT_EQ(kept(), damage.kept);
    if (proxy<AccountProxy>().getCurrentAccount()) {
        // A lost account comes back as the main menu makes a new one.
        EXPECT_EQ(account().id, 1);
        // The & binds before the ?:, so this tests the NAME bit. A lost name falls back to the
        // translated default, even where the lesson was kept, as with TextForAnAccount.
        EXPECT_EQ(account().name, damage.kept & NAME ? "Ann" : translate("cowboy"));
        EXPECT_FALSE(account().difficulty);
        EXPECT_EQ(proxy<PlayerProxy>().getCurrentPlayer()->name, account().name);
        // Holds for UnknownHat too: the stored 999 must have given way to 33.
        EXPECT_EQ(proxy<PlayerProxy>().getCurrentPlayer()->hatId, 33);
    }

    // The settings that were lost are stored as the defaults in use.
    if (const auto install = StoredRecord<ApplicationDataVO>::fromBlob(stored<Bytes>("applicationData")).record) {
        EXPECT_TRUE(install->optionsData && install->languageData && install->analyticsData);
    } else {
        ADD_FAILURE() << "no install record is stored";
    }

    // From here on it is a sound file again, and there is nothing more to tell.
    game().runtime().raiseExiting();
    // Noted before the restart so that the second load can be compared with the first, including a
    // user id or name that the first start had to make anew.
    const std::string userId = proxy<ApplicationDataProxy>().getUserId();
    const std::string name = proxy<AccountProxy>().getCurrentAccount() ? account().name : "";
    start();
    game().toMainMenu();
    EXPECT_FALSE(notice());
    EXPECT_EQ(kept(), damage.kept);
    if (proxy<AccountProxy>().getCurrentAccount()) {
        EXPECT_EQ(account().name, name);
    }
    EXPECT_EQ(proxy<ApplicationDataProxy>().getUserId(), userId);
    EXPECT_FALSE(game().hasLogged("The save file is damaged"));
}

// The empty prefix leaves test names that end in the damage alone, such as "/CutInTheHeader".
INSTANTIATE_TEST_SUITE_P(, DamagedFileTest, ::testing::ValuesIn(DAMAGES), ::testing::PrintToStringParamName());

TEST_F(DamagedFile, NoCopyReplacesAnEarlierOne) {
    stop();
    for (const char* const garbage : {"the first garbage", "the second garbage"}) {
        // The stream truncates the file and, being a temporary, is closed at the end of the
        // statement, so the garbage is on disk before validateDb() opens it.
        std::ofstream(file()) << garbage;
        EXPECT_FALSE(DBConnectorProxy::validateDb(file()));
        start();
        stop();
    }

    EXPECT_TRUE(DBConnectorProxy::validateDb(file()));
    EXPECT_EQ(contentOf(file(".damaged-1")), "the first garbage");
    EXPECT_EQ(contentOf(file(".damaged-2")), "the second garbage");
}

// Stands in for a full disk with a limit on file size: at half the size of the save, a whole copy
// cannot be written.
TEST_F(DamagedFile, AFullDiskLeavesNoPartOfACopyAndNamesTheCause) {
    sql("UPDATE accounts SET account = 'Ann'");
    stop();
    const auto limit = static_cast<rlim_t>(file_size(file()) / 2);
    // The signal is ignored as soon as the lambda is created, since its capture makes the call and
    // keeps the old handler. By default SIGXFSZ would end the process instead of letting the write
    // fail with EFBIG.
    const auto restore = [old = signal(SIGXFSZ, SIG_IGN)] { signal(SIGXFSZ, old); };
    rlimit size{};
    getrlimit(RLIMIT_FSIZE, &size);
    // Only the soft limit is lowered; an unprivileged process could not raise the hard one again.
    const rlimit full{limit, size.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    std::string failure;
    try {
        start();
    } catch (const std::runtime_error& error) {
        failure = error.what();
    }
    // Lifted before the second start, which has to write the whole copy.
    setrlimit(RLIMIT_FSIZE, &size);
    restore();

    EXPECT_THAT(failure, ::testing::HasSubstr(std::strerror(EFBIG)));
    EXPECT_THAT(failure, ::testing::HasSubstr(file().string()));
    for (const auto& entry : std::filesystem::directory_iterator(file().parent_path()))
        EXPECT_THAT(entry.path().filename().string(), ::testing::Not(::testing::HasSubstr(".damaged"))) << failure;

    start();
    game().toMainMenu();
    EXPECT_TRUE(notice());
    // The failed attempt used up no number, so the first complete copy is still number one.
    EXPECT_TRUE(exists(file(".damaged-1")));
    EXPECT_FALSE(exists(file(".damaged-2")));
}

TEST_F(DamagedFile, ALockedFileIsNotTakenForADamagedOne) {
    stop();
    SqlConnection other(file(), SqlConnection::Mode::CREATE);
    // Holds the lock from a second connection, so the start must fail with the lock as its cause
    // and leave the file alone. Closing that connection ends the transaction, and the next start
    // finds everything kept.
    other.execute("BEGIN EXCLUSIVE");
    EXPECT_THAT([this] { start(); }, ::testing::ThrowsMessage<std::runtime_error>(::testing::HasSubstr("locked")));

    other.close();
    start();
    EXPECT_EQ(kept(), ALL);
}

TEST_F(DamagedFile, NoMutationOfAGameStateStopsItsLoad) {
    const auto sound = stored<Bytes>("gamestate", "accounts");
    // The fixed seed repeats the same changes on every run, so a round number in a failure is
    // enough to find it again.
    SeededRandom random(1);
    // One transaction, so that the rounds do not wait for the disk.
    database().transaction([&] {
        for (int round = 0; round < 500; ++round) {
            // Each round starts from the sound blob, so at most one byte is wrong at a time,
            // though the save at the end of a round rewrites the stored state.
            Bytes mutated = sound;
            const int place = random.below(static_cast<int>(mutated.size()));
            // Odd rounds draw a value below 20, even rounds any byte value.
            mutated[place] = static_cast<std::uint8_t>(random.below(round % 2 ? 20 : 256));
            database().connection().execute("UPDATE accounts SET gamestate = @blob", {{"@blob", mutated}});
            ASSERT_NO_THROW(sendNotification(LOAD_GAME)) << round;
            ASSERT_NO_THROW(sendNotification(SAVE_GAME)) << round;
        }
    });
}

} // namespace
} // namespace boxcar::test
