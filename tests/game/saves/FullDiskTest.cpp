#include "game/GameConfig.hpp"
#include "game/NotificationList.hpp"
#include "game/account/AccountProxy.hpp"
#include "game/db/DBConnectorProxy.hpp"
#include "game/db/SaveFolderError.hpp"
#include "game/lang/LanguageList.hpp"
#include "game/lang/LanguageProxy.hpp"
#include "game/options/OptionsProxy.hpp"
#include "game/saves/SavesFixture.hpp"
#include "game/system/ApplicationDataProxy.hpp"
#include "game/tutorial/TutorialId.hpp"
#include "game/tutorial/TutorialProxy.hpp"
#include "game/view/ui/screen/interactive/InteractiveInformation.hpp"
#include "game/view/ui/screen/mainmenu/MainMenuScreen.hpp"
#include "game/view/ui/screen/mainmenu/Options.hpp"
#include "lang/LanguageManager.hpp"
#include "platform/controls/Slider.hpp"
#include "support/GameDriver.hpp"
#include "support/LessonPlayer.hpp"
#include "support/TemporaryDirectory.hpp"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <fstream>
#include <gmock/gmock.h>

namespace boxcar::test {
namespace {

namespace fs = std::filesystem;
using namespace NotificationList;
using ::testing::HasSubstr;

/// A small memory disk that this process alone sees, to be filled to its last byte or its last inode, as a player's
/// disk fills while the game runs.
class SmallDisk {
public:
    /// Gives this process mounts of its own, where it may: as the superuser, or in a user namespace of its own.
    static bool canMount() {
        static const bool isOwn = [] {
            if (unshare(CLONE_NEWNS) != 0 && unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
                return false;
            return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        }();
        return isOwn;
    }

    /// `options` as the memory disk takes them: "size=256k", "nr_inodes=16".
    SmallDisk(fs::path place, const std::string& options) : _place(std::move(place)) {
        fs::create_directories(_place);
        if (mount("small", _place.c_str(), "tmpfs", 0, options.c_str()) != 0)
            throw std::system_error(errno, std::generic_category(), "mounting a small disk");
    }
    ~SmallDisk() { umount2(_place.c_str(), MNT_DETACH); }

    const fs::path& place() const { return _place; }

    /// Takes every block left, and then every byte of the last one.
    void fill() {
        const int file = open((_place / "filler").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        const std::vector<char> block(4096);
        while (write(file, block.data(), block.size()) > 0) {
        }
        while (write(file, block.data(), 1) > 0) {
        }
        close(file);
    }

    /// Takes every inode left.
    void fillInodes() {
        for (int number = 0;; ++number) {
            const int file = open((_place / ("empty-" + std::to_string(number))).c_str(), O_WRONLY | O_CREAT, 0644);
            if (file < 0)
                return;
            close(file);
        }
    }

    /// Everything but the save folder goes.
    void empty(const fs::path& keep) {
        for (const auto& entry : fs::directory_iterator(_place))
            if (entry.path() != keep)
                fs::remove_all(entry.path());
    }

private:
    fs::path _place;
};

std::string contentOf(const fs::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// What a notice of a failed save must say: what was lost, why, where, and that the game tries again.
void expectTold(const std::string& notice, std::string_view what, std::string_view cause, const fs::path& folder) {
    EXPECT_THAT(notice, HasSubstr(translate(what)));
    EXPECT_THAT(notice, HasSubstr(translate(cause)));
    EXPECT_THAT(notice, HasSubstr(folder.string()));
    EXPECT_THAT(notice, HasSubstr(translate("desktop_saveFailedRetry")));
}

/// A failed save is met, not left to the handler of errors that nothing met.
void expectNothingUncaught(Driver& game) {
    EXPECT_THAT(game.takeErrors(), ::testing::IsEmpty());
}

/// The game, with its save folder on a small disk of its own.
class FullDisk : public ::testing::Test {
protected:
    void SetUp() override {
        if (!SmallDisk::canMount())
            GTEST_SKIP() << "no mounts of our own here";
        _disk.emplace(_root.path() / "disk", "size=1m");
        start();
    }

    void start() {
        _game.reset();
        _game.emplace(DriverOptions{.storageDirectory = folder()});
    }

    GameDriver& game() { return require(_game); }
    SmallDisk& disk() { return require(_disk); }
    fs::path folder() const { return _root.path() / "disk" / "save"; }
    fs::path file() const { return folder() / GameConfig::DATABASE_NAME; }

    std::optional<std::string> notice() { return noticeOn(game()); }

    void expectToldOfAFullDisk(const std::string& notice, std::string_view what) {
        expectTold(notice, what, "desktop_saveFailedDiskFull", folder());
    }

    void openOptions() {
        game().tap(MainMenuScreen::OPTIONS_SCREEN);
        game().wait(0.5);
    }

    /// Moves the music slider to that step.
    void setMusicStep(int step) {
        for (const auto& slider : game().findAll<Slider>())
            if (slider->name() == Options::MUSIC)
                return game().tapAt(slider->localToGlobal(slider->thumbCenterFor(step)));
        throw std::runtime_error("No music slider");
    }

private:
    TemporaryDirectory _root;
    std::optional<SmallDisk> _disk;
    std::optional<GameDriver> _game;
};

TEST_F(FullDisk, DuringTheRealDealTheLessonEndsAsItWouldAndTellsThatItsProgressWasNotSaved) {
    game().toIdleMainMenu();
    LessonPlayer student(game());
    student.enterTable();
    student.choose(TutorialId::REAL_DEAL);

    std::string stored;
    std::vector<std::string> notices;
    student.freePlay = [&] {
        if (stored.empty() && game().countOf(ROUND_COMPLETED) > 0) {
            disk().fill();
            stored = contentOf(file());
        }
        if (const auto told = notice()) {
            if (notices.empty())
                game().saveScreenshot("save-failed-at-the-table");
            notices.push_back(*told);
            game().tap(translate("ok"));
        }
        return TablePlayer::Move::CALL;
    };
    student.playToEnd();
    ASSERT_FALSE(stored.empty()) << "the disk was never filled";

    // The lesson's end runs to the change of screen, saved or not.
    EXPECT_THAT(proxy<TutorialProxy>().proxyData()->completedTutorials, ::testing::Contains(TutorialId::REAL_DEAL));
    for (const auto chain : {FINISH_TUTORIAL, TUTORIAL_FINISHED, SHOW_POKER_FINISH_MESSAGE})
        EXPECT_GE(game().countOf(chain), 1) << chain;
    game().waitUntil([&] { return game().currentScreen() == ScreenNames::UPSELL; }, "the screen after the table", 30);

    // Told while the hands went on, and again for the lesson that the end could not store, on whatever screen.
    ASSERT_FALSE(notices.empty());
    expectToldOfAFullDisk(notices.front(), "desktop_saveFailedProgress");
    game().waitUntil([&] { return notice().has_value(); }, "the notice of the lesson not saved");
    expectToldOfAFullDisk(*notice(), "desktop_saveFailedProgress");
    game().saveScreenshot("save-failed-" + std::string(TutorialId::REAL_DEAL));
    EXPECT_TRUE(contentOf(file()) == stored) << "a failed save changed the file";
    EXPECT_FALSE(exists(folder() / (std::string(GameConfig::DATABASE_NAME) + "-journal")));

    // With room again, the next save stores the lesson.
    game().tap(translate("ok"));
    disk().empty(folder());
    game().clearNotifications();
    game().runtime().setActive(false);
    EXPECT_EQ(game().countOf(SAVE_HELD), 1);
    start();
    EXPECT_THAT(proxy<TutorialProxy>().proxyData()->completedTutorials, ::testing::Contains(TutorialId::REAL_DEAL));
    expectNothingUncaught(game());
}

TEST_F(FullDisk, AtTheMenuAnOptionsChangeIsToldAsNotSavedAndStoredOnceThereIsRoom) {
    for (const std::string_view language :
         {LanguageList::ENGLISH, LanguageList::GERMAN, LanguageList::JAPANESE, LanguageList::THAI}) {
        SCOPED_TRACE(language);
        start();
        game().toIdleMainMenu();
        proxy<OptionsProxy>().setMusicVolume(0.5);
        proxy<LanguageProxy>().changeCurrentLanguage(language);
        proxy<ApplicationDataProxy>().requestOptionsSave();
        disk().fill();
        const std::string stored = contentOf(file());

        openOptions();
        setMusicStep(4);
        game().tap(translate("ok"));
        game().waitUntil([&] { return notice().has_value(); }, "the notice of the options not saved");
        expectToldOfAFullDisk(*notice(), "desktop_saveFailedSettings");
        game().saveScreenshot("save-failed-options-" + std::string(language));
        EXPECT_TRUE(contentOf(file()) == stored) << "a failed save changed the file";
        game().tap(translate("ok"));

        // Told once: the save on leaving fails again, but loses no more.
        game().runtime().setActive(false);
        game().runtime().setActive(true);
        game().wait(0.5);
        EXPECT_FALSE(notice());

        disk().empty(folder());
        game().runtime().raiseExiting();
        EXPECT_EQ(game().runtime().exitCode(), 0);
        start();
        EXPECT_EQ(proxy<OptionsProxy>().getMusicVolume(), 1);
        expectNothingUncaught(game());
    }
}

TEST_F(FullDisk, ANewPlayerWhoseAccountCannotBeStoredIsToldSoAtTheMenu) {
    game().toIdleMainMenu();
    disk().fill();
    const std::string stored = contentOf(file());
    game().tap(translate("Txt_HelpMenu_PokerLearn"));
    game().waitUntil([&] { return notice().has_value(); }, "the notice of the account not saved");
    expectToldOfAFullDisk(*notice(), "desktop_saveFailedProgress");
    EXPECT_TRUE(contentOf(file()) == stored) << "a failed save changed the file";

    // With room again, the same tap makes the player and opens the table.
    game().tap(translate("ok"));
    disk().empty(folder());
    game().tap(translate("Txt_HelpMenu_PokerLearn"));
    game().waitForScreen(ScreenNames::POKER_ROOM);
    EXPECT_NE(proxy<AccountProxy>().getCurrentAccount(), nullptr);
    expectNothingUncaught(game());
}

/// Needs no disk of its own.
class FolderGone : public SavesFixture {};

TEST_F(FolderGone, DuringPlayIsTold) {
    game().toIdleMainMenu();
    createAccount();
    fs::remove_all(file().parent_path());
    sendNotification(SAVE_GAME);
    game().waitUntil([this] { return noticeOn(game()).has_value(); }, "the notice of the folder gone");
    expectTold(*noticeOn(game()), "desktop_saveFailedProgress", "desktop_saveFailedFolderGone", file().parent_path());
    expectNothingUncaught(game());
}

TEST(NoInodes, BesideAGoodSaveTheStartSaysTheDiskIsFull) {
    if (!SmallDisk::canMount())
        GTEST_SKIP() << "no mounts of our own here";
    const TemporaryDirectory root;
    SmallDisk disk(root.path() / "disk", "size=1m,nr_inodes=32");
    const fs::path folder = disk.place() / "save";
    { GameDriver game({.storageDirectory = folder}); }
    disk.fillInodes();
    const std::string stored = contentOf(folder / GameConfig::DATABASE_NAME);

    // As the start tells it: the driver's start writes at once, where the game's holds its writes for the window.
    std::optional<SaveFolderError::Cause> refused;
    try {
        GameDriver game({.storageDirectory = folder});
    } catch (const SaveFolderError& error) {
        refused = error.cause();
    } catch (const std::exception& error) {
        refused = DBConnectorProxy::asFolderError(folder / GameConfig::DATABASE_NAME, error)
                      .value_or(SaveFolderError(SaveFolderError::Cause::OTHER, {}, error.what()))
                      .cause();
    }
    EXPECT_EQ(refused, SaveFolderError::Cause::DISK_FULL);
    EXPECT_TRUE(contentOf(folder / GameConfig::DATABASE_NAME) == stored);
}

} // namespace
} // namespace boxcar::test
