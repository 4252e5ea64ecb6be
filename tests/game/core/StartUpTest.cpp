/*
 * Starts the game through CoreDriver and judges it from outside, by its log, screen, exit code,
 * notifications and proxies. A test builds the driver, calls launch() and then step(), and may
 * look at the game after each, because the two leave it in different states. Tests with spoilt art
 * make an ArtCopy and hand its path to the driver as the application directory. Others go on from
 * the main menu: they throw an error in mid-game or take the GPU context away and see what the
 * game recovers.
 */
#include "api/analytics/AnalyticsErrorDataVO.hpp"
#include "api/main/APIManager.hpp"
#include "game/StatusInfo.hpp"
#include "game/analytics/AnalyticsProxy.hpp"
#include "game/asset/AssetProxy.hpp"
#include "game/core/CoreDriver.hpp"
#include "game/startup/StartUpProxy.hpp"
#include "game/system/DeviceInfoProxy.hpp"
#include "game/system/VersionProxy.hpp"
#include "game/util/StageJuggler.hpp"
#include "log/Logger.hpp"
#include "platform/display/AtlasDecoder.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TexturePage.hpp"
#include "platform/runtime/Files.hpp"
#include "platform/runtime/System.hpp"

#include <fstream>
#include <gmock/gmock.h>

namespace boxcar::test {
namespace {

using namespace NotificationList;
using testing::ElementsAre;

/// A copy of the application's art that a test may spoil.
class ArtCopy : public TemporaryDirectory {
public:
    // Copies three folders from the app folder beside the one that holds the executable: one in
    // build/tests takes its art from build/app. Nothing else comes along, so a test that needs a
    // version file writes it itself. A folder that is not there makes copy throw, and the test
    // fails before the game starts.
    ArtCopy() {
        for (const std::string_view folder :
             {std::string_view("atlasses"), std::string_view("pokerrooms"), AssetProxy::LIGHTER_PICTURES})
            std::filesystem::copy(System::executableDirectory().parent_path() / "app" / folder, path() / folder,
                                  std::filesystem::copy_options::recursive);
    }

    // An existing file is emptied first, so empty content leaves an empty file. The stream is a
    // temporary and closes at the end of the statement, before the game can read the file.
    void write(const std::string& name, std::string_view content) const { std::ofstream(path() / name) << content; }
};

struct ErrorTracker final : IAPIProxy {
    // Reads the payload as an error without looking at the action's name, which holds only as long
    // as interestedActionList names nothing but TRACK_ERROR.
    void reportAction(std::string_view, const Payload& param) override {
        severities.push_back(param.as<AnalyticsErrorDataVO>().severity);
    }
    std::vector<std::string_view> interestedActionList() const override { return {APIActionList::TRACK_ERROR}; }
    void start() override {}
    std::string_view qualifiedClassName() const override { return "test::ErrorTracker"; }

    std::vector<AnalyticsErrorSeverity> severities;
};

TEST(StartUpTest, AFirstStartPassesItsCheckpointsInOrderAndEndsOnTheSplashScreen) {
    CoreDriver game;
    game.launch();
    // Between launch() and the first step the scaling is still NaN. NaN equals nothing, not even
    // itself, hence isnan.
    EXPECT_TRUE(std::isnan(AssetProxy::CONTENT_SCALING()));
    EXPECT_FALSE(proxy<AssetProxy>().searchAndGetTextureFromAtlases("cashtable_train"));
    game.step();

    auto line = game.log().begin();
    for (const auto* checkpoint :
         {"Version: 1.0.5", "App Dir:", "CONFIG::defaultLanguage is set to english", "GameFacade Created", "StartUpCMD",
          "ValidateDatabaseCMD", "InitializeProxiesCMD", "InitializeSoundManagerCMD", "LoadAllAccountsCMD",
          "SetStartupOptionsCMD", "Stage Started", "applicationActivateHandler",
          "resourceName:atlasses/interactive.atf", "resourceName:pokerrooms/Yellowborder.atf",
          "resourceName:atlasses/interactive.xml", "loaded : 1/16", "loaded : 16/16", "loading sequence ended",
          "SplashScreenMed, requesterName=StartUpCMD.handleRootCreate"}) {
        // The search goes on from the last match, which fixes the order. It starts at that line
        // and not after it, so one line may serve two neighbouring checkpoints.
        line = std::find_if(line, game.log().end(), testing::Matches(testing::HasSubstr(checkpoint)));
        ASSERT_NE(line, game.log().end()) << checkpoint;
    }
    EXPECT_FALSE(game.hasLogged("ERROR!"));
    // The art loads strictly one file after another.
    int loading = 0;
    for (const auto& each : game.log()) {
        // A start takes the counter to 1, and its end, completed or failed, takes it back to 0. A
        // second start in between would make it 2.
        if (each.find("| resourceName:") != std::string::npos)
            EXPECT_EQ(++loading, 1) << each;
        else if (each.find("onLibraryLoadedComplete") != std::string::npos ||
                 each.find("onLibraryFailed") != std::string::npos)
            --loading;
    }
    EXPECT_EQ(loading, 0);
    EXPECT_EQ(game.screen(), ScreenNames::SPLASH);
    EXPECT_TRUE(StatusInfo::instance().ASK_RATE);
    EXPECT_THAT(proxy<StartUpProxy>().proxyData().completedStartUpActions, ElementsAre("userCreation", "stage"));
    EXPECT_EQ(proxy<AnalyticsProxy>().getSession(), 2);
    EXPECT_TRUE(proxy<AssetProxy>().searchAndGetTextureFromAtlases("cashtable_train"));
    EXPECT_EQ(proxy<VersionProxy>().proxyData(), "DEBUG");
    EXPECT_THAT(proxy<DeviceInfoProxy>().proxyData().osVersion, testing::StartsWith("Linux "));
}

TEST(StartUpTest, UnpackingTheArtAheadChangesNothingThatTheGameSees) {
    // Runs one start and returns its log with the counts of pages taken from the decoder before
    // and after the upload. The log is copied because the driver is gone once the lambda returns.
    const auto start = [](int workers, Size screen = {1280, 720}) {
        CoreDriver game({.screen = screen});
        appScoped<AtlasDecoder>().setWorkerCount(workers);
        game.launch();
        game.step();
        EXPECT_EQ(game.screen(), ScreenNames::SPLASH);
        // No page goes to the GPU before a frame needs it.
        std::vector<int> taken{appScoped<AtlasDecoder>().takenCount()};
        TexturePage::uploadWaitingPages();
        taken.push_back(appScoped<AtlasDecoder>().takenCount());
        auto log = game.log();
        // This line names a folder, which may differ between two runs that otherwise behave alike.
        std::erase_if(log, [](const std::string& line) { return line.find("Storage Dir:") != std::string::npos; });
        return std::pair(log, taken);
    };
    const auto [inTurn, noneAhead] = start(0);
    const auto [ahead, unpackedAhead] = start(3);
    EXPECT_THAT(noneAhead, ElementsAre(0, 0));
    // At full density only the pages that the first frame shows fit the memory for pages unpacked ahead; the lighter
    // ones of a small screen leave room for more. The rest go straight into their textures.
    EXPECT_THAT(unpackedAhead, ElementsAre(0, testing::AllOf(testing::Gt(5), testing::Lt(16))));
    EXPECT_THAT(start(3, {1920, 1080}).second, ElementsAre(0, 5));
    EXPECT_EQ(ahead, inTurn);
}

TEST(StartUpTest, ALaterStartLoadsTheAccountAndKeepsTheFirstOpenDate) {
    CoreDriver game;
    game.launchToMainMenu();
    game.createAccount();
    EXPECT_NEAR(proxy<DBConnectorProxy>().getApplicationFirstOpenDate(), game.runtime().now(), 100);
    // A date far from the clock's: if the later start wrote the date again, the last check would
    // find a value near now() and not 1234.
    proxy<DBConnectorProxy>().updateApplicationFirstOpenDate(1234);

    game.reset();
    game.launch();
    EXPECT_EQ(game.countOf(LOAD_GAME), 1);
    EXPECT_EQ(game.countOf(SET_STARTUP_OPTIONS), 1);
    EXPECT_EQ(proxy<AnalyticsProxy>().getSession(), 1);
    EXPECT_EQ(proxy<DBConnectorProxy>().getApplicationFirstOpenDate(), 1234);
}

TEST(StartUpTest, TheDesignFrameIsFittedToTheScreen) {
    const struct {
        Size screen;
        ScreenScaling expected;
    } cases[] = {
        {{1920, 1080}, {0.9, 0.8333, 889.17, 0.8333, 1067}},
        {{2960, 1440}, {0.9, 0.7204, 768.64, 0.7204, 1067}},
        {{1024, 768}, {1, 1, 1067, 1, 1067}},
        {{1000, 700}, {0.9, 1.0370, 1106.52, 1.0370, 1067}},
        {{800, 480}, {0.9, 0.8889, 1053.83, 1.1111, 1185.56}},
        {{960, 540}, {0.9, 0.8333, 889.17, 1, 1067}},
    };
    for (const auto& [screen, expected] : cases) {
        SCOPED_TRACE(screen.width);
        // The frame is 800 wide and has the screen's shape: 1920 x 1080 gives a height of 450, and
        // 450 / 540 is the 0.8333 expected as contentScaling. For 2960 x 1440 it is 389 / 540 =
        // 0.7204. The 1024 x 768 row is the exception, with a height of 600 and a scaling of 1. In
        // each row contentWidth is backgroundWidth times contentScaling, as in 1185.56 * 0.8889 =
        // 1053.83 for 800 x 480.
        const auto scaling = ScreenScaling::fit(screen, {800, 800 * screen.height / screen.width});
        EXPECT_EQ(scaling.screenScaling, expected.screenScaling);
        EXPECT_NEAR(scaling.contentScaling, expected.contentScaling, 1e-4);
        EXPECT_NEAR(scaling.contentWidth, expected.contentWidth, 1e-2);
        EXPECT_NEAR(scaling.backgroundScaling, expected.backgroundScaling, 1e-4);
        EXPECT_NEAR(scaling.backgroundWidth, expected.backgroundWidth, 1e-2);
    }
}

TEST(StartUpTest, AskingForTheArtAgainOnlyAddsToTheOnScreenLog) {
    const ArtCopy art;
    // The proxy keeps the line break at the end, and the check below expects it.
    art.write("version", "build 7\n");
    CoreDriver game({.applicationDirectory = art.path()});
    game.launchToMainMenu();
    EXPECT_EQ(proxy<VersionProxy>().proxyData(), "build 7\n");

    sendNotification(LOAD_PERMANENT_ASSETS);
    game.step();
    EXPECT_EQ(game.screen(), ScreenNames::MAIN_MENU);
    // The message stays out of sight until toggleLog() brings up the on-screen log.
    EXPECT_FALSE(game.shows("loadPermanentAssets"));
    Logger::toggleLog();
    EXPECT_TRUE(game.shows("2: AssetProxy; loadPermanentAssets; _permanentAssetsAreLoading:true"));
    game.saveScreenshot("on-screen-log");
}

TEST(StartUpTest, AnUnreadableAtlasEndsTheGameAndIsNamed) {
    const std::pair<std::string, const char*> faults[] = {
        {"atlasses/bank.atf", nullptr}, {"atlasses/menubutton.atf", "BXTX garbage"}, {"atlasses/hats.xml", "<atlas"}};
    for (const auto& [file, content] : faults) {
        // A fresh copy for each fault, so that one file alone is spoilt. It is declared before the
        // driver and so outlives it.
        const ArtCopy art;
        // A null content stands for a missing file. The cast to void gives both branches of the
        // conditional the same type.
        content ? art.write(file, content) : void(std::filesystem::remove(art.path() / file));
        CoreDriver game({.applicationDirectory = art.path()});
        game.launch();
        game.step();
        EXPECT_EQ(game.runtime().exitCode(), 1) << file;
        EXPECT_TRUE(game.hasLogged("cannot go on without " + file));
    }
}

TEST(StartUpTest, TheLighterAtlasesAreReadWhereNoSizeOfTheWindowShowsMoreThanTheyHold) {
    // A spoilt lighter copy ends the game exactly where it is read.
    const std::pair<Size, bool> screens[] = {{{1280, 720}, true},  {{800, 480}, true},   {{1024, 768}, true},
                                             {{1366, 768}, true},  {{1600, 900}, false}, {{1920, 1080}, false},
                                             {{2560, 1080}, false}};
    for (const auto& [screen, readsLighter] : screens) {
        const ArtCopy art;
        // The full copy stays whole. At 1280 x 720 the game reads the spoilt file and exits with
        // 1; at 1600 x 900 it reads the full one and goes on.
        art.write(std::string(AssetProxy::LIGHTER_PICTURES) + "/atlasses/mainmenuelem.xml", "<atlas");
        CoreDriver game({.screen = screen, .applicationDirectory = art.path()});
        game.launch();
        game.step();
        EXPECT_EQ(game.runtime().exitCode() == 1, readsLighter) << screen.width;
        EXPECT_EQ(game.hasLogged("cannot go on without atlasses/mainmenuelem.xml"), readsLighter) << screen.width;
    }
}

TEST(StartUpTest, AnAtlasCutShortEndsTheGameOnceItsPageIsUnpacked) {
    const ArtCopy art;
    // A string of its own, because write() empties the file while the view passed to it still
    // needs the bytes.
    const std::string hats = readFile(art.path() / "atlasses/hats.atf").bytes.value();
    art.write("atlasses/hats.atf", std::string_view(hats).substr(0, hats.size() / 2));
    CoreDriver game({.applicationDirectory = art.path()});
    game.launch();
    game.step();
    EXPECT_EQ(game.screen(), ScreenNames::SPLASH);
    EXPECT_FALSE(game.runtime().exitCode());
    // A first frame that shows the first atlas only: the others are unpacked in the turn after it.
    Stage::current().root()->add<Image>(proxy<AssetProxy>().searchAndGetTextureFromAtlases("upsell_button_SP_small"));
    EXPECT_TRUE(Stage::current().drawIfChanged());
    EXPECT_FALSE(game.runtime().exitCode());
    // Two turns give the remaining pages time to be unpacked and the failure time to end the game.
    game.step();
    game.step();
    EXPECT_EQ(game.runtime().exitCode(), 1);
    EXPECT_TRUE(game.hasLogged("cannot go on without atlasses/hats.atf"));
}

TEST(StartUpTest, AnErrorBeforeTheFirstScreenEndsTheGameButALaterOneDoesNot) {
    CoreDriver game;
    game.whileBuilding = [] { throw std::runtime_error("no splash"); };
    game.launch();
    game.step();
    EXPECT_EQ(game.runtime().exitCode(), 1);
    EXPECT_THAT(game.takeErrors(), ElementsAre(testing::HasSubstr("no splash")));

    game.reset();
    game.launchToMainMenu();
    // Joins after the main menu is reached, so it records only errors from here on.
    const auto tracker = std::make_shared<ErrorTracker>();
    APIManager::instance().addAPIProxy(tracker);
    // With a delay of 0 the call comes due in the next step, so the error is thrown inside a
    // running turn. The game is marked as broken and reports a WARNING and then a CRITICAL error,
    // but sets no exit code.
    StageJuggler::instance().delayCall(Owner::none(), 0, [] { throw std::runtime_error("misdeal"); });
    game.step();
    EXPECT_FALSE(game.runtime().exitCode());
    EXPECT_TRUE(GameRunner::instance().isBroken());
    EXPECT_THAT(tracker->severities, ElementsAre(AnalyticsErrorSeverity::WARNING, AnalyticsErrorSeverity::CRITICAL));
    EXPECT_THAT(game.takeErrors(), ElementsAre(testing::HasSubstr("misdeal")));
}

TEST(ContextLossTest, TheClocksWaitForTheSamePictureToComeBack) {
    CoreDriver game;
    game.launchToMainMenu();
    // The picture needs an atlas texture, so an equal screenshot afterwards shows that the texture
    // came back too.
    Stage::current().root()->add<Image>(proxy<AssetProxy>().searchAndGetTextureFromAtlases("cashtable_train"));
    const Bitmap before = game.screenshot();

    game.clearNotifications();
    game.runtime().loseGpuContext();
    // The clocks stop at once, before any step; the step then restores the context and lets them
    // run again.
    EXPECT_FALSE(StageJuggler::instance().canRun());
    game.step();
    EXPECT_THAT(game.notifications(), ElementsAre(OPEN_LOADING_SCREEN, GPU_CONTEXT_RESTORATION_PROCESS_STARTED,
                                                  CLOSE_LOADING_SCREEN, GPU_CONTEXT_RESTORATION_PROCESS_FINISHED));
    EXPECT_TRUE(StageJuggler::instance().canRun());
    EXPECT_TRUE(game.screenshot() == before);

    game.runtime().setActive(false);
    game.runtime().loseGpuContext();
    game.step();
    // A context lost in the background must not start the stage when the turn is over;
    // setActive(true) does that.
    EXPECT_FALSE(Stage::current().isStarted());
    game.runtime().setActive(true);
    EXPECT_TRUE(Stage::current().isStarted());
}

TEST(ContextLossTest, AnAtlasThatCannotBeReadAgainSavesAndEndsTheGame) {
    const ArtCopy art;
    CoreDriver game({.applicationDirectory = art.path()});
    game.launchToMainMenu();
    game.createAccount();
    const auto saves = proxy<DBConnectorProxy>().getSaveID();

    // Spoilt only now, after the first reading went well: the file is needed again when the
    // context is lost.
    art.write("atlasses/bank.atf", "");
    game.runtime().loseGpuContext();
    game.step();
    EXPECT_EQ(game.runtime().exitCode(), 1);
    EXPECT_TRUE(game.hasLogged("cannot go on without atlasses/bank.atf"));
    EXPECT_GT(proxy<DBConnectorProxy>().getSaveID(), saves);
}

} // namespace
} // namespace boxcar::test
