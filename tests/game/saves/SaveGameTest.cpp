/*
 * Exercises saving from play to file and back: progress is made through notifications and proxies,
 * the game is then saved, reset, stopped or started again, and the outcome is read from the
 * proxies, the database or the stored columns themselves. Calling start() plays the part of a
 * restart, so figures read after it show what storage kept. Two measures recur: the save counter
 * in the application table, and the notifications that tell of a backup, a failed save or a save
 * that held again. Failures are provoked in the file itself, by a trigger, deleted rows, dropped
 * columns, a directory in its place or another version number.
 */
#include "game/ads/PPAEventDataVO.hpp"
#include "game/currency/CurrencyProxy.hpp"
#include "game/db/AccountValidator.hpp"
#include "game/db/GameStateDataVO.hpp"
#include "game/db/StoredRecord.hpp"
#include "game/hatshop/HatProxy.hpp"
#include "game/lang/LanguageProxy.hpp"
#include "game/options/OptionsProxy.hpp"
#include "game/pokergame/PokerGameProxy.hpp"
#include "game/reward/RewardProxy.hpp"
#include "game/saves/SavesFixture.hpp"
#include "game/score/ScoreProxy.hpp"
#include "game/statistics/StatisticsProxy.hpp"
#include "game/system/ApplicationDataProxy.hpp"
#include "game/tip/TipProxy.hpp"
#include "game/tournament/RandomTournamentProxy.hpp"
#include "game/trophy/TrophyProxy.hpp"
#include "game/tutorial/TutorialProxy.hpp"
#include "platform/storage/AmfDocument.hpp"
#include "support/Arrange.hpp"

#include <cerrno>
#include <fstream>

namespace boxcar::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

class SaveGameTest : public SavesFixture {
protected:
    // Moves every figure of progress() away from its starting value, so that a proxy left out of a
    // save or a reset shows up. The sign-in flag is not among those figures and needs its own
    // check.
    static void makeProgress() {
        sendNotification(UPDATE_HAT, HatDataVO{.id = 34});
        sendNotification(GIVE_REWARD, RewardId::NEW_ACCOUNT);
        arrange(proxy<TutorialProxy>().proxyData())->completedTutorials = {"tactics", "basics"};
        arrange(proxy<TrophyProxy>().getAllTrophies().front())->progressCount = 3;
        proxy<StatisticsProxy>().increaseCashGamePlayedCount();
        proxy<TipProxy>().init(0x105);
        proxy<RandomTournamentProxy>().activateRandomTournament(4);
        account().googleSignedInEarlier = true;
    }

    /// One figure from each proxy that keeps progress.
    static std::vector<int> progress() {
        // The order here is the order of NO_PROGRESS and PROGRESS, which are compared position by
        // position. A new figure has to be added to all three at the same place.
        return {proxy<CurrencyProxy>().getTotalCash(),
                proxy<HatProxy>().getCurrentHat()->id,
                proxy<TrophyProxy>().getAllTrophies().front()->progressCount,
                proxy<RewardProxy>().getReward(RewardId::NEW_ACCOUNT)->progress,
                proxy<ScoreProxy>().getScore(),
                proxy<StatisticsProxy>().proxyData()->playedCashGameCount,
                static_cast<int>(proxy<TutorialProxy>().proxyData()->completedTutorials.size()),
                proxy<TipProxy>().proxyData().showState,
                proxy<RandomTournamentProxy>().proxyData()->cityId};
    }

    // A new account has 1850 in cash and wears hat 33. The city is -1 rather than 0 while no
    // random tournament is active.
    const std::vector<int> NO_PROGRESS{1850, 33, 0, 0, 0, 0, 0, 0, -1};
    // What makeProgress() leaves behind: cash is down by 270 to 1580, and the 2 is the number of
    // completed tutorials. The tip state 0x105 needs more than eight bits, so storing it in a byte
    // would bring back 5.
    const std::vector<int> PROGRESS{1580, 34, 3, 1, 10, 1, 2, 0x105, 4};

    /// Makes the last of a save's three writes fail.
    void breakSaving() {
        // The trigger fires for updates that set saveid, so other updates of the table still pass.
        // In SQLite, ABORT undoes the failing statement but keeps earlier ones of the same
        // transaction; the two writes before it vanish only if the save rolls back. Tests look for
        // the text 'no room' in the log.
        sql("CREATE TRIGGER full BEFORE UPDATE OF saveid ON application BEGIN SELECT RAISE(ABORT, 'no room'); END");
    }
};

TEST_F(SaveGameTest, ProgressOptionsAndLanguageSurviveARestart) {
    createAccount();
    EXPECT_EQ(progress(), NO_PROGRESS);
    makeProgress();
    proxy<OptionsProxy>().setMusicVolume(0.25);
    proxy<LanguageProxy>().changeCurrentLanguage("german");
    proxy<ApplicationDataProxy>().requestOptionsSave();
    // Copied before the restart, so that the later comparison is with the id of the earlier run.
    const std::string userId = proxy<ApplicationDataProxy>().getUserId();
    start();

    EXPECT_EQ(progress(), PROGRESS);
    EXPECT_THAT(proxy<TutorialProxy>().proxyData()->completedTutorials, ElementsAre("tactics", "basics"));
    EXPECT_EQ(account().name, "Ann");
    EXPECT_TRUE(account().googleSignedInEarlier);
    EXPECT_EQ(proxy<OptionsProxy>().getMusicVolume(), 0.25);
    EXPECT_EQ(proxy<LanguageProxy>().getCurrentLanguageName(), "german");
    EXPECT_EQ(proxy<ApplicationDataProxy>().getUserId(), userId);
    // The volume was changed while account 1 existed, yet its record still holds default options:
    // the 0.25 read above does not come from the account's game state.
    EXPECT_EQ(database().getGameState(1)->optionsProxyData, OptionsProxyDataVO());
    EXPECT_FALSE(game().hasLogged("damaged"));
}

TEST_F(SaveGameTest, AResetStoresTheStateOfANewAccount) {
    createAccount();
    makeProgress();
    // Puts the progress into the file first. Without this save, the check after the restart would
    // pass even if the reset stored nothing, because the file would still hold the new account.
    sendNotification(SAVE_GAME);
    sendNotification(RESET_SAVEDATA);

    EXPECT_EQ(progress(), NO_PROGRESS);
    start();
    EXPECT_EQ(progress(), NO_PROGRESS);
}

TEST_F(SaveGameTest, AHandInProgressIsStoredUnlessItIsALesson) {
    game().skipSplash();
    createAccount();
    proxy<TutorialProxy>().addTutorial("sample", std::make_shared<TutorialDataVO>());
    sendNotification(CREATE_TUTORIAL_GAME, "sample");
    sendNotification(START_POKER_GAME);
    sendNotification(SAVE_GAME);
    // The hand is running at this point, but it belongs to a lesson, so the save leaves its place
    // empty.
    EXPECT_EQ(database().getGameState(1)->pokerSaveData, nullptr);

    // Relabels the same running hand as a cash game. Nothing else is changed between the two
    // saves, so the type alone decides whether the hand is stored.
    arrange(proxy<PokerGameProxy>().getPokerGameData())->type = PokerGameTypes::CASH_GAME;
    sendNotification(SAVE_GAME);
    const auto blob = stored<Bytes>("gamestate", "accounts");
    const auto [state, damage, areas] = StoredRecord<GameStateDataVO>::fromBlob(blob);

    // An empty damage text means the blob was read in full. The check is an ASSERT because the
    // lines below dereference the decoded state.
    ASSERT_EQ(damage, "");
    EXPECT_EQ(require(require(state->pokerSaveData).currentGameData).participatingPeople.size(), 5u);
    EXPECT_NE(state->pokerSaveData->pokerSave, nullptr);
    // Encoding the decoded state again must give the same bytes, which covers fields that are not
    // checked one by one.
    EXPECT_TRUE(StoredRecord<GameStateDataVO>::toBlob(*state) == blob);
}

TEST_F(SaveGameTest, BlobsNameTheirTypesAndFields) {
    createAccount();
    // Parses the blob as a plain AMF document instead of through StoredRecord, so the type and
    // field names are checked as they stand in the bytes. Renaming one would pass a round trip but
    // fail here.
    const auto state = amf::Document::parse(stored<Bytes>("gamestate", "accounts"));
    const auto member = [](const amf::Value& object, const char* name) {
        // std::get throws if the value is not an object node, so a member of the wrong kind fails
        // the test instead of being misread.
        return require(std::get<const amf::Node*>(object)->find(name));
    };
    const amf::Value currency = member(state.root, "currencyProxyData");

    EXPECT_EQ(std::get<const amf::Node*>(state.root)->typeName, "GameStateDataVO");
    EXPECT_EQ(std::get<const amf::Node*>(member(currency, "dailyIncome"))->typeName, "DailyIncomeDataVO");
    // The comparison includes the kind of value: cash is a whole number in the game but is
    // expected as a double in the blob.
    EXPECT_EQ(member(currency, "totalCash"), amf::Value(1850.0));
    EXPECT_EQ(member(member(state.root, "optionsProxyData"), "gameSpeed"), amf::Value(std::string_view("normal")));
}

TEST_F(SaveGameTest, TheSaveCounterCountsWrites) {
    // A new file counts from 1; the version, the install record and the first-open date have been written since.
    EXPECT_EQ(storedSaveCount(), 4);
    // The steps share one game and run in this order: the first needs that no account exists yet,
    // the later ones use the account made by the second, and the removal comes last. The number is
    // by how much the step raises the save counter.
    const std::tuple<const char*, int, std::function<void()>> steps[] = {
        {"a save without an account", 0, [] { sendNotification(SAVE_GAME); }},
        {"a new account, made current", 2, [] { createAccount(); }},
        {"a save", 1, [] { sendNotification(SAVE_GAME); }},
        {"a load", 0, [] { sendNotification(LOAD_GAME); }},
        {"a reset", 1, [] { sendNotification(RESET_SAVEDATA); }},
        {"the options", 1, [] { proxy<ApplicationDataProxy>().requestOptionsSave(); }},
        {"the paid-per-action record", 0, [] { database().updatePPAEventData({.state = 0x80000001}); }},
        {"a removal", 1, [] { sendNotification(REMOVE_ACCOUNT_REQUEST, account()); }},
    };
    std::vector<int> countsAtBackups;
    // Reads the counter from storage at the moment a backup is announced, not after the step, when
    // a raise committed too late would look the same as one committed in time.
    game().onNotification = [&](const Notification& sent) {
        if (sent.name == CLOUD_AUTO_BACKUP)
            countsAtBackups.push_back(storedSaveCount());
    };
    for (const auto& [name, raises, step] : steps) {
        const int before = storedSaveCount();
        game().clearNotifications();
        countsAtBackups.clear();
        step();
        EXPECT_EQ(storedSaveCount() - before, raises) << name;
        EXPECT_EQ(game().countOf(CLOUD_AUTO_BACKUP), raises) << name;
        // A backup can take only what is committed: each finds its own raise in the file.
        for (std::size_t backup = 0; backup < countsAtBackups.size(); ++backup)
            EXPECT_GE(countsAtBackups[backup], before + static_cast<int>(backup) + 1) << name;
    }
    // The handler refers to a local vector, so it is removed before that vector goes out of scope.
    game().onNotification = nullptr;
    // The record was written although its step raised no counter. The value lies above 2147483647
    // and would come back negative through a signed 32-bit number.
    EXPECT_EQ(database().getPPAEventData()->state, 0x80000001);
}

TEST_F(SaveGameTest, TheSaveCounterStartsOverWhereItWouldNoLongerReadBackAsWritten) {
    database().disconnect();
    // One below 2^53 - 1, the last whole number up to which a double keeps neighbouring integers
    // apart. The first update reaches that limit; the second would make 2^53 and starts over at 1
    // instead.
    sql("UPDATE application SET saveid = '9007199254740990'");
    database().init();
    database().updateSaveID("first");
    EXPECT_EQ(stored("saveid"), "9007199254740991");
    database().updateSaveID("second");
    EXPECT_EQ(stored("saveid"), "1");
    EXPECT_FALSE(game().hasLogged("damaged"));
}

TEST_F(SaveGameTest, AFailureOfTheSurroundingsIsToldByItsCause) {
    // Causes that no disk of a test can be made to give; the others are met on real disks by the failure window's
    // tests.
    using enum SaveFolderError::Cause;
    const std::pair<int, SaveFolderError::Cause> causes[] = {
        {EROFS, NO_PERMISSION}, {EPERM, NO_PERMISSION}, {EACCES, NO_PERMISSION},    {ENOSPC, DISK_FULL},
        {EFBIG, DISK_FULL},     {EDQUOT, DISK_FULL},    {ENOTDIR, FILE_IN_THE_WAY}, {ENAMETOOLONG, PATH_TOO_LONG},
        {ENOENT, FOLDER_GONE},  {EIO, OTHER},
    };
    for (const auto& [systemError, cause] : causes) {
        // The SQL cause stays ACCESS throughout, so the system error alone picks the folder cause.
        // EIO matches none of the specific ones and ends as OTHER.
        const auto told = DBConnectorProxy::asFolderError(file(), SqlError(SqlError::Cause::ACCESS, "x", systemError));
        ASSERT_TRUE(told) << systemError;
        EXPECT_EQ(told->cause(), cause) << systemError;
        // The error names the folder that holds the save, not the save file.
        EXPECT_EQ(told->named(), file().parent_path()) << systemError;
    }
    // The SQL cause is looked at first: a corrupt file is no folder error, even when the system
    // error says the disk is full.
    EXPECT_FALSE(DBConnectorProxy::asFolderError(file(), SqlError(SqlError::Cause::CORRUPT, "x", ENOSPC)));
}

TEST_F(SaveGameTest, TheSecondStartValidatesEachAccountOnce) {
    createAccount();
    createAccount();
    EXPECT_EQ(stored("version"), "1.0.5");
    const double firstOpenDate = database().getApplicationFirstOpenDate();
    EXPECT_EQ(firstOpenDate, game().runtime().now());

    // Returns how far one start raises the counter, and checks on the way that the start announced
    // as many backups as it made raises.
    const auto raisesOfAStart = [this] {
        const int before = storedSaveCount();
        start();
        const int raises = storedSaveCount() - before;
        EXPECT_EQ(game().countOf(CLOUD_AUTO_BACKUP), raises);
        return raises;
    };
    const int withValidation = raisesOfAStart();
    EXPECT_EQ(stored("version"), "1.1.6");
    // Subtracting a second start cancels the raises that both have in common. The three left over
    // belong to the first, which finds two accounts and moves the version from 1.0.5 to 1.1.6.
    EXPECT_EQ(withValidation - raisesOfAStart(), 3);
    EXPECT_EQ(database().getApplicationFirstOpenDate(), firstOpenDate);
}

TEST_F(SaveGameTest, UpdatersRunFromTheOneWrittenForThisVersion) {
    struct Case {
        const char* stored;
        const char* build;
        bool resetsScore;
        bool rereadsInstallRecord;
    };
    // The score is reset on the way from 1.0.0 to 1.1.0, but not when the save is already at
    // 1.1.0. Going from 1.0.0 to 1.0.5 changes nothing, since the build has not reached 1.1.0.
    for (const Case& test : {Case{"1.0.0", "1.1.0", true, true}, Case{"1.1.0", "1.1.0", false, false},
                             Case{"1.1.0", "1.1.6", false, true}, Case{"1.0.0", "1.0.5", false, false}}) {
        SCOPED_TRACE(std::string(test.stored) + " to " + test.build);
        GameStateDataVO state{.tipShowState = 3};
        state.scoreProxyData->score = 5;
        const auto installRecord = proxy<ApplicationDataProxy>().proxyData();
        AccountValidator(test.stored, test.build).validateGameState(state);

        EXPECT_EQ(state.scoreProxyData->score, test.resetsScore ? 0 : 5);
        EXPECT_EQ(state.tipShowState, test.resetsScore ? 0 : 3);
        // Follows the score reset and not the build: from 1.1.0 to 1.1.6 the state keeps its
        // initial "1.0.0".
        EXPECT_EQ(state.updatedVersion, test.resetsScore ? "1.1.0" : "1.0.0");
        EXPECT_EQ(proxy<ApplicationDataProxy>().proxyData() != installRecord, test.rereadsInstallRecord);
    }

    sql("DELETE FROM application");
    GameStateDataVO state;
    AccountValidator("1.0.0", "1.1.0").validateGameState(state);
    // With the application row deleted, validation has to create a record again, complete with a
    // user id of 32 characters.
    EXPECT_EQ(database().getApplicationData()->userId.size(), 32u);
}

TEST_F(SaveGameTest, TheFileOfAnEarlierBuildGainsItsColumns) {
    createAccount();
    stop();
    // SQLite drops one column per statement, hence the loop. The game is stopped first, so the
    // table changes between two runs.
    for (const std::string column : {"version", "saveid", "firstOpenDate", "ppaEvent", "cloud"})
        sql("ALTER TABLE application DROP " + column);
    start();

    EXPECT_EQ(account().name, "Ann");
    EXPECT_EQ(stored("version"), "1.1.6");
    EXPECT_GT(storedSaveCount(), 0);
    EXPECT_GT(database().getApplicationFirstOpenDate(), 0);
    // The column is back but empty, which reads as no record. The update that follows shows that
    // it can be written again.
    EXPECT_EQ(database().getPPAEventData(), nullptr);
    database().updatePPAEventData({.dateline = 9});
    EXPECT_EQ(database().getPPAEventData()->dateline, 9u);
    EXPECT_FALSE(game().hasLogged("damaged"));
}

TEST_F(SaveGameTest, AFailedWriteStoresNothingAndPassesOnItsRealCause) {
    createAccount();
    const int before = storedSaveCount();
    breakSaving();
    proxy<ScoreProxy>().setScore(5);
    game().clearNotifications();

    // Play goes on: the failure is told, not thrown.
    sendNotification(SAVE_GAME);
    EXPECT_EQ(game().countOf(SAVE_FAILED), 1);
    EXPECT_TRUE(game().hasLogged("no room"));
    EXPECT_TRUE(database().isUnsaved(SaveFailure::PROGRESS));
    // The trigger stops this write too, but here the error reaches the caller, whereas SAVE_GAME
    // turns it into a notification.
    EXPECT_THROW(createAccount(), SqlError);
    // The score of 5 exists in memory only. Neither it nor the row of the second account may stay
    // behind from the writes that came before the failing one.
    EXPECT_EQ(database().getGameState(1)->scoreProxyData->score, 0);
    EXPECT_EQ(database().getAllAccounts()->size(), 1u);

    sql("DROP TRIGGER full");
    game().clearNotifications();
    sendNotification(SAVE_GAME);
    // Exactly one more than before the failures: the failed attempts used up no number.
    EXPECT_EQ(storedSaveCount(), before + 1);
    EXPECT_EQ(database().getGameState(1)->scoreProxyData->score, 5);
    // The first save to succeed after a failure reports it with SAVE_HELD and clears the unsaved
    // mark.
    EXPECT_EQ(game().countOf(SAVE_HELD), 1);
    EXPECT_FALSE(database().isUnsaved(SaveFailure::PROGRESS));
    // Notifications were cleared just before this save, so the one backup is its own. A second
    // would be left over from the failed attempts.
    EXPECT_EQ(game().countOf(CLOUD_AUTO_BACKUP), 1) << "a backup of a write that failed";
}

TEST_F(SaveGameTest, AWriteThatFindsNoRowIsAFailedSave) {
    createAccount();
    // An UPDATE that matches no row is no error to SQLite, so the loss shows only in the number of
    // changed rows. Emptying both tables makes the save of progress and the save of options fail,
    // hence the count of 2.
    sql("DELETE FROM accounts");
    sql("DELETE FROM application");
    game().clearNotifications();

    sendNotification(SAVE_GAME);
    proxy<ApplicationDataProxy>().requestOptionsSave();
    EXPECT_EQ(game().countOf(SAVE_FAILED), 2);
    EXPECT_TRUE(game().hasLogged("no row was changed"));
    EXPECT_EQ(database().getGameState(1), nullptr);
}

TEST_F(SaveGameTest, OptionsChangedInPassingAreStoredOnLeaving) {
    proxy<OptionsProxy>().setGameSpeed(PokerGameSpeed::SPEED3);
    // No save is requested and no account exists: becoming inactive is what stores the options
    // here, and exiting does so in the second half.
    game().runtime().setActive(false);
    start();
    EXPECT_EQ(proxy<OptionsProxy>().getGameSpeed(), PokerGameSpeed::SPEED3);

    proxy<OptionsProxy>().setVoiceVolume(1);
    game().runtime().raiseExiting();
    EXPECT_EQ(game().runtime().exitCode(), 0);
    start();
    EXPECT_EQ(proxy<OptionsProxy>().getVoiceVolume(), 1);
}

TEST_F(SaveGameTest, AFailedSaveNeitherRollsProgressBackNorEndsInSuccess) {
    createAccount();
    makeProgress();
    breakSaving();
    game().runtime().setActive(false);
    // Coming back must not load the older state from the file over the progress that could not be
    // saved.
    game().runtime().setActive(true);
    EXPECT_EQ(progress(), PROGRESS);

    game().runtime().raiseExiting();
    // A missing exit code counts as 0, so the check also fails if none was set.
    EXPECT_NE(game().runtime().exitCode().value_or(0), 0);
    EXPECT_TRUE(game().hasLogged("no room"));
    game().takeErrors();
}

TEST_F(SaveGameTest, AClosedConnectionIsLeftAlone) {
    createAccount();
    const int before = storedSaveCount();
    // Closes the connection beneath the database object. Each call below then gives its empty
    // answer, 0, nullopt or null, instead of throwing.
    database().connection().close();
    sendNotification(SAVE_GAME);
    AccountDataVO other;

    EXPECT_EQ(database().createNewAccount(other), 0);
    EXPECT_EQ(database().getAllAccounts(), std::nullopt);
    EXPECT_EQ(database().getApplicationData(), nullptr);
    EXPECT_EQ(storedSaveCount(), before);
}

TEST_F(SaveGameTest, AFileThatCannotBeWrittenStopsTheStartWithPathAndCause) {
    stop();
    std::filesystem::remove(file());
    // A directory at the path of the save cannot be opened as a database, whatever rights the test
    // runs with.
    std::filesystem::create_directory(file());

    EXPECT_THAT([this] { start(); },
                ThrowsMessage<std::runtime_error>(HasSubstr(file().string() + ": unable to open")));
    // A file that cannot be opened is not treated as damaged, so nothing is set aside under
    // another name.
    EXPECT_FALSE(exists(file(".damaged-1")));
}

std::string contentOf(const std::filesystem::path& path) {
    // Binary mode prevents line-end translation, so equal strings mean equal bytes.
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

TEST_F(SaveGameTest, ASaveOfALaterVersionIsLeftAsItIsAndOneOfThisOrAnEarlierIsPlayed) {
    // This build knows its updaters up to 1.1.6.
    const std::pair<const char*, bool> versions[] = {
        {"1.1.7", true},
        {"1.2.0", true},
        {"1.2", true},
        {"1.1.6.1", true},
        {"2.0.0", true},
        {"1.10.0", true},
        {"1.1.10", true},
        {"1.1.6", false},
        {"1.1.6.0", false},
        {"1.1.5", false},
        {"1.0.9", false},
        {"0.9.10", false},
        {"1.1", false},
        // No version of the game writes these: they are played as an earlier one's, and so mended.
        {"1.1.7.", false},
        {"1..7", false},
        {"1.1.7a", false},
        {"", false},
        {"two", false},
    };
    createAccount();
    stop();
    for (const auto& [version, isLater] : versions) {
        sql("UPDATE application SET version = @version", {{"@version", std::string(version)}});
        // Taken after the version is set and before the start, so any difference later was written
        // by the start itself.
        const std::string before = contentOf(file());
        std::optional<SaveFolderError::Cause> refused;
        try {
            start();
        } catch (const SaveFolderError& error) {
            refused = error.cause();
        }
        EXPECT_EQ(refused.has_value(), isLater) << version;
        if (isLater) {
            EXPECT_EQ(refused, SaveFolderError::Cause::NEWER_SAVE) << version;
            EXPECT_TRUE(contentOf(file()) == before) << version << " is written over";
        } else {
            EXPECT_EQ(account().name, "Ann") << version;
            // Each pass begins with the game stopped. A refused start threw before it was running,
            // so only a played save is stopped here.
            stop();
        }
    }
}

} // namespace
} // namespace boxcar::test
