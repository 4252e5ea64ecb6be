#include "game/db/GameStateDataVO.hpp"
#include "game/options/OptionsProxy.hpp"
#include "game/saves/SavesFixture.hpp"
#include "game/system/ApplicationDataProxy.hpp"
#include "game/tutorial/TutorialProxy.hpp"
#include "game/view/ui/screen/interactive/InteractiveInformation.hpp"
#include "lang/LanguageManager.hpp"
#include "platform/display/Stage.hpp"
#include "platform/storage/AmfDocument.hpp"
#include "support/TemporaryDirectory.hpp"

#include <bit>
#include <cmath>
#include <fstream>
#include <sstream>
#include <variant>

namespace boxcar::test {
namespace {

using Lessons = std::vector<std::string>;

const Lessons LESSONS = {"basics", "cardcombination", "tactics"};
const std::string HUGE_TEXT(1 << 20, 'x');

/// The member names and element indexes of a path such as "parts.list[2]".
std::vector<std::variant<std::string, std::size_t>> stepsOf(const std::string& path) {
    std::vector<std::variant<std::string, std::size_t>> steps;
    std::istringstream segments(path);
    for (std::string segment; std::getline(segments, segment, '.');) {
        std::size_t bracket = segment.find('[');
        steps.emplace_back(segment.substr(0, bracket));
        for (; bracket != std::string::npos; bracket = segment.find('[', bracket + 1))
            steps.emplace_back(static_cast<std::size_t>(std::stoul(segment.substr(bracket + 1))));
    }
    return steps;
}

/// An easy player, Ann, with three lessons finished, the music at full and the effects at a quarter.
class BadValue : public SavesFixture {
public:
    BadValue() {
        createAccount();
        arrange(proxy<TutorialProxy>().proxyData())->completedTutorials = LESSONS;
        sendNotification(SAVE_GAME);
        proxy<OptionsProxy>().setMusicVolume(1);
        proxy<OptionsProxy>().setEffectVolume(EFFECTS);
        proxy<ApplicationDataProxy>().requestOptionsSave();
        sql("UPDATE application SET version = '1.1.6'");
    }

    /// No case changes it: it tells that the install record was kept.
    static constexpr double EFFECTS = 0.25;

    using SavesFixture::file;
    using SavesFixture::sql;

    /// Puts `value` at `path` ("parts.list[2]") of a stored record, as a writer other than the game might.
    void setStored(const std::string& table, const std::string& column, const std::string& path,
                   const std::function<amf::Value(amf::Document&)>& value) {
        const Bytes blob = stored<Bytes>(column, table);
        amf::Document document = amf::Document::parse(blob);
        amf::Value* place = &document.root;
        for (const auto& step : stepsOf(path)) {
            auto& node = const_cast<amf::Node&>(*std::get<const amf::Node*>(*place));
            if (const auto* const index = std::get_if<std::size_t>(&step)) {
                place = &node.items.at(*index);
            } else {
                place = const_cast<amf::Value*>(node.find(std::get<std::string>(step)));
                ASSERT_NE(place, nullptr) << path;
            }
        }
        *place = value(document);
        sql("UPDATE " + table + " SET " + column + " = @blob", {{"@blob", document.toBytes()}});
    }

    /// Puts at `path` a list in a list, and so on, `depth` deep: more than the writer of a document would nest.
    void setStoredNested(const std::string& table, const std::string& column, const std::string& path, int depth) {
        // A number, unlike a text or a list, takes no place in the tables that later values refer to.
        static constexpr double PLACEHOLDER = 271828.182846;
        setStored(table, column, path, [](amf::Document&) { return amf::Value(PLACEHOLDER); });
        Bytes blob = stored<Bytes>(column, table);
        Bytes marker = {static_cast<std::uint8_t>(amf::Marker::DOUBLE)};
        for (int shift = 56; shift >= 0; shift -= 8)
            marker.push_back(static_cast<std::uint8_t>(std::bit_cast<std::uint64_t>(PLACEHOLDER) >> shift));
        Bytes lists;
        for (int level = 0; level < depth; ++level)
            lists.insert(lists.end(), {static_cast<std::uint8_t>(amf::Marker::ARRAY), 0x03, 0x01});
        lists.push_back(static_cast<std::uint8_t>(amf::Marker::NULL_VALUE));
        const auto place = std::ranges::search(blob, marker);
        ASSERT_FALSE(place.empty());
        blob.insert(blob.erase(place.begin(), place.end()), lists.begin(), lists.end());
        sql("UPDATE " + table + " SET " + column + " = @blob", {{"@blob", blob}});
    }

    /// Gives the install row's table the columns that the game makes, but without their types, so that they hold
    /// what they are given as it is.
    void untypeInstallColumns() {
        sql("ALTER TABLE application RENAME TO typed");
        sql("CREATE TABLE application (id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, applicationData BLOB, "
            "version TEXT NOT NULL, firstOpenDate NOT NULL DEFAULT 0, cloud BLOB, ppaEvent BLOB, "
            "saveid NOT NULL DEFAULT 0)");
        sql("INSERT INTO application SELECT * FROM typed");
        sql("DROP TABLE typed");
    }

    /// A file beside the save, named as the game names its copies.
    std::filesystem::path makeCopy(int number) const {
        const auto path = file(".damaged-" + std::to_string(number));
        std::ofstream(path) << "an old save";
        return path;
    }

    std::optional<std::string> notice() { return noticeOn(game()); }
};

auto text(std::string value) {
    return [value = std::move(value)](amf::Document& document) { return amf::Value(document.addText(value)); };
}
auto number(double value) {
    return [=](amf::Document&) { return amf::Value(value); };
}
amf::Value null(amf::Document&) {
    return {};
}

/// What a start must make of one bad value: what it keeps, what it resets and what it tells.
struct Case {
    const char* label;
    std::function<void(BadValue&)> inflict;
    /// The text keys of the parts that the notice names as reset, none for a notice that nothing the player meets was
    /// lost; no list when there is no notice.
    std::optional<std::vector<std::string>> told;
    /// "cowboy" for the name that a new player is given.
    std::string name = "Ann";
    Lessons lessons = LESSONS;
    double music = 1;
    int id = 1;
};

void PrintTo(const Case& bad, std::ostream* stream) {
    *stream << bad.label;
}

auto inAccount(const std::string& path, std::function<amf::Value(amf::Document&)> value) {
    return [=](BadValue& test) { test.setStored("accounts", "account", path, value); };
}
auto inState(const std::string& path, std::function<amf::Value(amf::Document&)> value) {
    return [=](BadValue& test) { test.setStored("accounts", "gamestate", path, value); };
}
auto inInstall(const std::string& path, std::function<amf::Value(amf::Document&)> value) {
    return [=](BadValue& test) { test.setStored("application", "applicationData", path, value); };
}
auto nestedInState(const std::string& path, int depth) {
    return [=](BadValue& test) { test.setStoredNested("accounts", "gamestate", path, depth); };
}
auto nestedInInstall(const std::string& path, int depth) {
    return [=](BadValue& test) { test.setStoredNested("application", "applicationData", path, depth); };
}
auto running(std::string statement) {
    return [=](BadValue& test) { test.sql(statement); };
}
auto storedUntyped(std::string column, SqlValue value) {
    return [=](BadValue& test) {
        test.untypeInstallColumns();
        test.sql("UPDATE application SET " + column + " = @value", {{"@value", value}});
    };
}
auto forgedNotice(std::string areas, std::string copy) {
    return [=](BadValue& test) {
        test.sql("CREATE TABLE untoldDamage (areas INTEGER NOT NULL, copy TEXT NOT NULL)");
        test.sql("INSERT INTO untoldDamage VALUES (" + areas + ", @copy)", {{"@copy", copy}});
    };
}

/// A notice of a settings reset whose copy is a real file, but not one a start of the game made.
auto noticeOfAFileAt(std::filesystem::path (*where)(BadValue&)) {
    return [=](BadValue& test) {
        const auto file = where(test);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << "x";
        forgedNotice("4", file.string())(test);
    };
}

const std::vector<std::string> NOTHING_MET;
const std::vector<std::string> NAME = {"desktop_saveDamagedName"};
const std::vector<std::string> DIFFICULTY = {"desktop_saveDamagedDifficulty"};
const std::vector<std::string> PROGRESS = {"desktop_saveDamagedProgress"};
const std::vector<std::string> SETTINGS = {"desktop_saveDamagedSettings"};
const std::vector<std::string> SETTINGS_AND_PROGRESS = {"desktop_saveDamagedSettings", "desktop_saveDamagedProgress"};
const std::vector<std::string> NAME_AND_SETTINGS = {"desktop_saveDamagedName", "desktop_saveDamagedSettings"};
const Lessons CUT_LESSONS = {"basics", "tactics"};

const Case CASES[] = {
    // Out of range
    {"VolumeAboveOne", inInstall("optionsData.music", number(1.5)), SETTINGS, "Ann", LESSONS, 0.5},
    {"VolumeBelowZero", inInstall("optionsData.music", number(-0.25)), SETTINGS, "Ann", LESSONS, 0.5},
    {"VolumeAtOne", inInstall("optionsData.voice", number(1)), std::nullopt},
    {"AccountIdBeyondAnInt", inAccount("id", number(2147483648.0)), NOTHING_MET},
    {"TipMaskAFraction", inState("tipShowState", number(0.5)), PROGRESS},
    // Of the wrong type
    {"NameANumber", inAccount("name", number(5)), NAME, "cowboy"},
    {"DifficultyAText", inAccount("difficulty", text("yes")), DIFFICULTY},
    {"PokerGameAText", inState("pokerSaveData", text("all in")), NOTHING_MET},
    {"LessonsAText", inState("tutorialProxyData.completedTutorials", text("basics")), PROGRESS, "Ann", {}},
    {"MusicAText", inInstall("optionsData.music", text("loud")), SETTINGS, "Ann", LESSONS, 0.5},
    {"LanguageANumber", inInstall("languageData.currentLanguageName", number(5)), SETTINGS},
    {"FlagANumber", inAccount("emailSent", number(1)), NOTHING_MET},
    // Null
    {"NullName", inAccount("name", null), NAME, "cowboy"},
    {"NullDifficulty", inAccount("difficulty", null), DIFFICULTY},
    {"NullLessons", inState("tutorialProxyData.completedTutorials", null), PROGRESS, "Ann", {}},
    {"NullUnusedText", inAccount("nativeSave", null), NOTHING_MET},
    // Huge texts
    {"HugeName", inAccount("name", text(HUGE_TEXT)), NAME, "cowboy"},
    {"LongName", inAccount("name", text(std::string(257, 'x'))), NAME, "cowboy"},
    {"NameAtItsLongest", inAccount("name", text(std::string(256, 'x'))), std::nullopt, std::string(256, 'x')},
    {"HugeUnusedText", inAccount("nativeSave", text(HUGE_TEXT)), NOTHING_MET},
    {"HugeLesson", inState("tutorialProxyData.completedTutorials[1]", text(HUGE_TEXT)), PROGRESS, "Ann", CUT_LESSONS},
    {"HugeVersionInAState", inState("updatedVersion", text(HUGE_TEXT)), NOTHING_MET},
    // Unknown enums
    {"UnknownGender", inAccount("gender", text("mule")), NOTHING_MET},
    {"UnknownSpeed", inInstall("optionsData.gameSpeed", text("snails")), SETTINGS},
    {"UnknownLesson", inState("tutorialProxyData.completedTutorials[1]", text("chess")), PROGRESS, "Ann", CUT_LESSONS},
    // Bad list elements
    {"LessonANumber", inState("tutorialProxyData.completedTutorials[1]", number(7)), PROGRESS, "Ann", CUT_LESSONS},
    {"LessonNull", inState("tutorialProxyData.completedTutorials[1]", null), PROGRESS, "Ann", CUT_LESSONS},
    // Nested deeper than any record
    {"LessonNestedDeep", nestedInState("tutorialProxyData.completedTutorials[1]", 1'000), PROGRESS, "Ann", CUT_LESSONS},
    {"PokerGameNestedDeep", nestedInState("pokerSaveData", 100'000), NOTHING_MET},
    {"MusicNestedDeep", nestedInInstall("optionsData.music", 10'000), SETTINGS, "Ann", LESSONS, 0.5},
    // The one install row under another id
    {"InstallRowAtTwo", running("UPDATE application SET id = 2"), NOTHING_MET},
    {"InstallRowBeyondAnInt", running("UPDATE application SET id = 2147483648"), NOTHING_MET},
    {"InstallRowFarBeyond", running("UPDATE application SET id = 9223372036854775807"), NOTHING_MET},
    // Row ids the game cannot hold
    {"RowIdBeyondAnInt", running("UPDATE accounts SET id = 2147483648"), NOTHING_MET},
    {"RowIdFarBeyond", running("UPDATE accounts SET id = 9223372036854775807"), NOTHING_MET},
    {"RowIdZero", running("UPDATE accounts SET id = 0"), NOTHING_MET},
    {"RowIdNegative", running("UPDATE accounts SET id = -1"), NOTHING_MET},
    // Kept, but it no longer matches the id in its record.
    {"RowIdLargestInt", running("UPDATE accounts SET id = 2147483647"), NOTHING_MET, "Ann", LESSONS, 1, 2147483647},
    {"NextRowIdZero", running("UPDATE sqlite_sequence SET seq = 0 WHERE name = 'accounts'"), std::nullopt},
    // Counts of writes are whole numbers that a double holds exactly.
    {"CountPastTheLargestExact", running("UPDATE application SET saveid = '9007199254740992'"), NOTHING_MET},
    {"CountAtTheLargestExact", running("UPDATE application SET saveid = '9007199254740991'"), std::nullopt},
    {"CountWithTrailingText", running("UPDATE application SET saveid = '12 writes'"), NOTHING_MET},
    {"CountNegative", running("UPDATE application SET saveid = '-5'"), NOTHING_MET},
    {"CountEmpty", running("UPDATE application SET saveid = ''"), std::nullopt},
    {"FirstOpenDateAText", running("UPDATE application SET firstOpenDate = 'soon'"), NOTHING_MET},
    {"CountABlob", running("UPDATE application SET saveid = x'3132'"), NOTHING_MET},
    {"FirstOpenDateABlob", running("UPDATE application SET firstOpenDate = x'3132'"), NOTHING_MET},
    {"CountANegativeReal", storedUntyped("saveid", -2.5), NOTHING_MET},
    {"FirstOpenDateAnEndlessReal", storedUntyped("firstOpenDate", HUGE_VAL), NOTHING_MET},
    {"CountAWholeReal", storedUntyped("saveid", 7.0), std::nullopt},
    {"CountAnInteger", storedUntyped("saveid", std::int64_t{7}), std::nullopt},
    // Read, and left as it is
    {"ColumnTheGameDoesNotKnow", running("ALTER TABLE accounts ADD friend TEXT DEFAULT 'Bo'"), std::nullopt},
    {"NextRowIdBeyond", running("UPDATE sqlite_sequence SET seq = 2147483647 WHERE name = 'accounts'"), NOTHING_MET},
    // The database's own statistics, as a tool that looked into the file leaves them
    {"AnalysedByAnotherTool", running("ANALYZE"), std::nullopt},
    // Notice rows that a start of the game did not write
    {"NoticeOfNoFile", forgedNotice("4", "/nowhere/save.damaged-1"), std::nullopt},
    {"NoticeOfAMissingCopy", [](BadValue& test) { forgedNotice("4", test.file(".damaged-3").string())(test); },
     std::nullopt},
    {"NoticeOfAnotherFile", noticeOfAFileAt([](BadValue& test) { return test.file(".other"); }), std::nullopt},
    {"NoticeOfAHugePath", forgedNotice("4", "/" + HUGE_TEXT), std::nullopt},
    {"NoticeOfACopyElsewhere",
     noticeOfAFileAt([](BadValue& test) { return test.file(".d") / test.file(".damaged-1").filename(); }),
     std::nullopt},
    {"NoticeOfAFileOfAnotherName", noticeOfAFileAt([](BadValue& test) {
         return test.file().parent_path() / (std::string(test.file().filename().string().size(), 'a') + ".damaged-1");
     }),
     std::nullopt},
    {"NoticeOfACopyWithoutItsNumber", noticeOfAFileAt([](BadValue& test) { return test.file(".damaged-"); }),
     std::nullopt},
    {"NoticeOfACopyThatIsNoText",
     [](BadValue& test) {
         forgedNotice("4", "")(test);
         test.sql("UPDATE untoldDamage SET copy = X'00'");
     },
     std::nullopt},
    {"NoticeOfAnUnnumberedCopy", noticeOfAFileAt([](BadValue& test) { return test.file(".damaged-old"); }),
     std::nullopt},
    {"NoticeOfAnEmptyThatIsNoFile", forgedNotice("32", ""), std::nullopt},
    {"NoticeOfUnknownAreas", [](BadValue& test) { forgedNotice("1024", test.makeCopy(1).string())(test); },
     std::nullopt},
    {"NoticeOfNoAreas", [](BadValue& test) { forgedNotice("0", test.makeCopy(1).string())(test); }, std::nullopt},
    {"NoticeAreasAText", [](BadValue& test) { forgedNotice("'settings'", test.makeCopy(1).string())(test); },
     std::nullopt},
    {"NoticeOfAnEmptyFileWithACopy", [](BadValue& test) { forgedNotice("33", test.makeCopy(1).string())(test); },
     std::nullopt},
    {"NoticeAsTheGameWritesIt", [](BadValue& test) { forgedNotice("4", test.makeCopy(1).string())(test); }, SETTINGS},
    // Each row is a notice owed; the copy named is the one first made.
    {"TwoNoticesOwed",
     [](BadValue& test) {
         forgedNotice("4", test.makeCopy(1).string())(test);
         test.sql("INSERT INTO untoldDamage VALUES (8, @copy)", {{"@copy", test.makeCopy(2).string()}});
     },
     SETTINGS_AND_PROGRESS},
    // The copy named is the file as the earlier start found it.
    {"NoticeOwedAndANameLost",
     [](BadValue& test) {
         forgedNotice("4", test.makeCopy(1).string())(test);
         inAccount("name", number(5))(test);
     },
     NAME_AND_SETTINGS, "cowboy"},
};

class BadValueTest : public BadValue, public ::testing::WithParamInterface<Case> {};

TEST_P(BadValueTest, CostsOnlyItselfAndIsToldTruly) {
    const Case& bad = GetParam();
    bad.inflict(*this);
    if (HasFatalFailure())
        return;
    stop();
    start();
    game().toMainMenu();

    const auto told = notice();
    ASSERT_EQ(told.has_value(), bad.told.has_value()) << told.value_or("");
    if (told) {
        std::string parts;
        for (const std::string& key : *bad.told)
            parts += (parts.empty() ? "" : translate("desktop_saveDamagedSeparator")) + translate(key);
        const std::string what = parts.empty() ? translate("desktop_saveDamagedDetail")
                                               : translate("desktop_saveDamagedReset", {{"parts", parts}});
        EXPECT_THAT(*told, ::testing::HasSubstr(what));
        EXPECT_THAT(*told, ::testing::HasSubstr(file(".damaged-1").filename().string()));
        EXPECT_TRUE(exists(file(".damaged-1")));
        game().tap(translate("ok"));
    } else {
        EXPECT_FALSE(game().hasLogged("The save file is damaged"));
    }
    // Told or not worth telling, nothing is owed any more.
    EXPECT_TRUE(sql("SELECT name FROM sqlite_master WHERE name = 'untoldDamage'").rows.empty());

    // Kept, or given what a new player has.
    EXPECT_EQ(account().id, bad.id);
    EXPECT_EQ(account().name, bad.name == "cowboy" ? translate("cowboy") : bad.name);
    EXPECT_FALSE(account().difficulty);
    EXPECT_EQ(proxy<TutorialProxy>().proxyData()->completedTutorials, bad.lessons);
    EXPECT_EQ(proxy<OptionsProxy>().getMusicVolume(), bad.music);
    EXPECT_EQ(proxy<OptionsProxy>().getEffectVolume(), EFFECTS);
    EXPECT_EQ(proxy<OptionsProxy>().getGameSpeed(), PokerGameSpeed::NORMAL);

    // What was mended is stored so: the next start finds a sound file with nothing more to tell.
    game().runtime().raiseExiting();
    start();
    game().toMainMenu();
    EXPECT_FALSE(notice());
    EXPECT_FALSE(game().hasLogged("The save file is damaged"));
    EXPECT_EQ(account().name, bad.name == "cowboy" ? translate("cowboy") : bad.name);
    EXPECT_EQ(proxy<TutorialProxy>().proxyData()->completedTutorials, bad.lessons);
    EXPECT_EQ(proxy<OptionsProxy>().getMusicVolume(), bad.music);
    EXPECT_EQ(proxy<OptionsProxy>().getEffectVolume(), EFFECTS);
}

INSTANTIATE_TEST_SUITE_P(, BadValueTest, ::testing::ValuesIn(CASES), ::testing::PrintToStringParamName());

TEST_F(BadValue, AColumnTheGameDoesNotKnowKeepsItsValuesThroughTheSaves) {
    sql("ALTER TABLE accounts ADD friend TEXT DEFAULT 'Bo'");
    stop();
    start();
    game().toMainMenu();
    sendNotification(SAVE_GAME);
    EXPECT_EQ(stored("friend", "accounts"), "Bo");
    EXPECT_EQ(proxy<TutorialProxy>().proxyData()->completedTutorials, LESSONS);
}

TEST(DamageNotice, ShowsALongFolderCutInItsMiddleAndStaysOnTheScreen) {
    const TemporaryDirectory root;
    const auto folder = root.path() / std::string(150, 'a') / std::string(150, 'z');
    const DriverOptions options{.storageDirectory = folder};
    {
        GameDriver game(options);
        sendNotification(CREATE_ACCOUNT, CreateAccountParamVO{.name = "Ann"});
    }
    SqlConnection(folder / GameConfig::DATABASE_NAME, SqlConnection::Mode::CREATE)
        .execute("UPDATE accounts SET account = 'Ann'");

    GameDriver game(options);
    game.toMainMenu();
    const auto popup = game.find<InteractiveInformation>();
    ASSERT_NE(popup, nullptr);
    std::string body;
    for (const auto& line : game.visibleTexts())
        body += line + "\n";
    game.saveScreenshot("long-folder-notice");

    EXPECT_THAT(body, ::testing::HasSubstr(root.path().string().substr(0, 20)));
    EXPECT_THAT(body, ::testing::HasSubstr(std::string(40, 'z') + " as " + GameConfig::DATABASE_NAME.data()));
    EXPECT_THAT(body, ::testing::Not(::testing::HasSubstr(folder.string())));
    EXPECT_TRUE(Stage::current().stageRect().contains(popup->bounds()));
}

} // namespace
} // namespace boxcar::test
