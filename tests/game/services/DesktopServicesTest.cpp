/*
 * Drives the whole game with its desktop services, which keep achievements, rating answers and
 * analytics as files in the storage directory. A test sends a notification, reports a bus action
 * or taps a button, lets time pass with step() or wait(), and then looks at the panels, the opened
 * links or the files. Restarting on the same directory shows what lasts from one run to the next.
 * Changes to the files or the Deployment settings are therefore followed by a restart wherever the
 * new run has to pick them up.
 */
#include "api/main/APIManager.hpp"
#include "game/GameConfig.hpp"
#include "game/NotificationList.hpp"
#include "game/StatusInfo.hpp"
#include "game/api/Links.hpp"
#include "game/googleplay/GooglePlayAchievementList.hpp"
#include "game/googleplay/GooglePlayProxy.hpp"
#include "game/lang/LanguageProxy.hpp"
#include "game/view/med/popup/ServicePanels.hpp"
#include "game/view/ui/screen/interactive/Confirm.hpp"
#include "game/view/ui/screen/interactive/ConfirmParamVO.hpp"
#include "game/view/ui/screen/mainmenu/MainMenuScreen.hpp"
#include "game/view/ui/screen/services/AchievementsPanel.hpp"
#include "game/view/ui/screen/services/Notice.hpp"
#include "game/view/ui/screen/services/RatingPanel.hpp"
#include "lang/LanguageManager.hpp"
#include "log/Logger.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/Files.hpp"
#include "platform/services/AnalyticsFile.hpp"
#include "platform/services/SocialService.hpp"
#include "support/GameDriver.hpp"

#include <gmock/gmock.h>

#include <regex>

namespace boxcar::test {

namespace {

using namespace APIActionList;
using testing::HasSubstr;
using testing::Not;
using Texts = std::vector<std::string>;

constexpr auto LINK = "https://example.org/boxcar";

/// The whole game with its real stand-ins.
class DesktopServices : public testing::Test, public GameDriver {
protected:
    // The old run ends first, and the setting is in place before the new one starts.
    void restartWith(std::string_view setting, std::string_view value) {
        reset();
        Deployment::instance().set(setting, value);
        start();
    }

    // Call this only while signed out, because the check between the request and the wait expects
    // the flag to be still false.
    bool signIn() {
        sendNotification(NotificationList::LOGIN_GOOGLE_GAMES);
        EXPECT_FALSE(StatusInfo::instance().GPG_LOGGED_IN) << "the answer comes in a later turn";
        wait(0.1);
        return StatusInfo::instance().GPG_LOGGED_IN;
    }

    static void finishChapter(std::string_view id) { proxy<GooglePlayProxy>().setAchievementDataFromTutorial(id, 1); }

    // Opens the panel and leaves it open. A second call must still find a single panel, with its
    // texts brought up to date.
    int countUnlocked() {
        APIManager::instance().reportAction(SHOW_ACHIEVEMENTS_GP);
        step();
        EXPECT_EQ(findAll<AchievementsPanel>().size(), 1);
        return static_cast<int>(std::ranges::count(visibleTexts(), "Unlocked"));
    }

    // A panel that appears stays open, so the caller has to answer it.
    bool asksForRating() {
        sendNotification(NotificationList::CHECK_RATE_POPUP_TO_SHOW);
        step();
        return find<RatingPanel>() != nullptr;
    }

    // A file that cannot be read gives an empty text, the same as an empty file.
    std::string stored(std::string_view name) const { return readFile(storageDirectory() / name).bytes.value_or(""); }
};

TEST_F(DesktopServices, AchievementsOutlastTheRunAndEachLessonCountsOnce) {
    ASSERT_TRUE(signIn());
    // Three reports name two lessons, so after the restart two achievements are unlocked and the
    // counter stands at "2 / 5", not 3.
    for (const auto chapter : {TutorialId::BASICS, TutorialId::BASICS, TutorialId::TACTICS})
        finishChapter(chapter);

    restart();
    skipSplash();
    // Connecting is enough to sign in again here; the test sends no login request in this run.
    APIManager::instance().reportAction(CONNECT_TO_GOOGLE_PLAY);
    wait(1);
    EXPECT_EQ(countUnlocked(), 2);
    EXPECT_TRUE(shows("Local profile") && shows("2 / 5"));
    saveScreenshot("achievements");

    for (const auto& chapter : GooglePlayAchievementList::CHAPTERS)
        finishChapter(chapter.chapterId);
    EXPECT_EQ(countUnlocked(), 6);
    tap("Close");
    EXPECT_FALSE(find<AchievementsPanel>());
}

TEST_F(DesktopServices, ADamagedProfileIsKeptAndAFreshOneBegun) {
    // The three cases are text cut off in the middle, valid JSON that is not an object, and an
    // object whose value is of an unfit type.
    for (const std::string damage : {"{\"Boxcar", "[1]", "{\"a\": \"b\"}"}) {
        // Frees the name for this round's copy, so that the check below cannot read the one from
        // the round before. In the first round there is nothing to remove, which is no error.
        std::filesystem::remove(storageDirectory() / "achievements.json.damaged-1");
        writeFile(storageDirectory() / "achievements.json", damage);
        restart();
        EXPECT_TRUE(signIn());
        EXPECT_EQ(countUnlocked(), 0);
        EXPECT_EQ(stored("achievements.json.damaged-1"), damage);
        EXPECT_TRUE(hasLogged("achievements.json cannot be read"));
    }
}

TEST_F(DesktopServices, AProfileThatCannotBeWrittenClaimsNoSuccess) {
    ASSERT_TRUE(signIn());
    // A directory under the file's name makes writing fail whatever rights the test runs with. The
    // file has to go first, since the two cannot share the name.
    std::filesystem::remove(storageDirectory() / "achievements.json");
    std::filesystem::create_directory(storageDirectory() / "achievements.json");
    finishChapter(TutorialId::BASICS);
    // An unlock that could not be stored must not show as unlocked.
    EXPECT_EQ(countUnlocked(), 0);

    APIManager::instance().reportAction(GOOGLE_PLAY_SERVICES_SIGNOUT_REQUEST);
    step();
    // Signing in also depends on a profile that can be written, so it fails here and the reason
    // goes to the analytics file.
    EXPECT_FALSE(signIn());
    EXPECT_THAT(stored("analytics.jsonl"), HasSubstr("the local profile cannot be written"));
}

/// How the tables said that a button had no link: words for whoever sets the game up, not for a player.
const std::regex SETTING_UP_WORDS("link|button|set up|Schaltfl|hinterlegt|knop|ingesteld|bouton|associ|bot[aã]o|"
                                  "configur|enlace|tautan|tombol|pautan|butang|ditetapkan|pulsante|impostato|"
                                  "ссылк|кнопк|задан|ボタン|リンク|設定|按钮|链接|设置|ปุ่ม|ลิงก์|ตั้งค่า",
                                  std::regex::icase);

TEST_F(DesktopServices, WithoutLinksEachButtonSaysInThePlayersLanguageThatThisEditionHasNoPage) {
    skipSplash();
    declineSignIn();
    for (const auto& language : proxy<LanguageProxy>().getLanguages()) {
        SCOPED_TRACE(language);
        proxy<LanguageProxy>().changeCurrentLanguage(language);
        step();
        // Each entry pairs a press with the key of the text it should bring up. The two stores
        // share a key, as do no others.
        const std::pair<std::function<void()>, std::string_view> buttons[] = {
            {[] { openStorePage(GameConfig::KOT2_STORE_GP()); }, "desktop_noStorePage"},
            {[] { openStorePage(GameConfig::KOT3_STORE_GP()); }, "desktop_noStorePage"},
            {[this] { tap(MainMenuScreen::FACEBOOK_LIKE); }, "desktop_noSocialPage"},
            {[this] { tap(MainMenuScreen::RATE_PROMPT); }, "desktop_noRating"},
        };
        for (const auto& [press, key] : buttons) {
            press();
            step();
            // The notice of the press before is not closed by the test, so a single one means that
            // the new notice took its place.
            ASSERT_EQ(findAll<Notice>().size(), 1) << key;
            const std::string text = translate(key);
            EXPECT_TRUE(shows(text)) << key;
            // Keeps a raw key on the screen from passing as a translation.
            EXPECT_NE(text, key);
            EXPECT_FALSE(std::regex_search(text, SETTING_UP_WORDS)) << text;
        }
    }
    // The last notice goes away by itself within this time, without a tap.
    wait(2.7);
    EXPECT_FALSE(find<Notice>());
    EXPECT_EQ(runtime().openedLinks(), Texts{});
    EXPECT_FALSE(asksForRating());
}

TEST_F(DesktopServices, ThePlayersNoticesShowInEnglishGermanAndJapanese) {
    skipSplash();
    declineSignIn();
    for (const auto* const language : {"english", "german", "japanese"}) {
        proxy<LanguageProxy>().changeCurrentLanguage(language);
        for (const std::string key : {"desktop_noStorePage", "desktop_noSocialPage", "desktop_noRating"}) {
            ServicePanels::showNotice(key);
            step();
            saveScreenshot(std::string(language) + "-" + key);
            const auto notice = find<Notice>();
            ASSERT_TRUE(notice);
            // A longer translation must not push the notice over the edge of the stage.
            EXPECT_TRUE(Stage::current().stageRect().contains(notice->stageBounds())) << language << key;
        }
    }
}

TEST_F(DesktopServices, LinksThatAreSetOpenInTheBrowser) {
    restartWith("socialPageLink", LINK);
    openSocialPage();
    openStorePage("https://example.org/store");
    EXPECT_EQ(runtime().openedLinks(), (Texts{LINK, "https://example.org/store"}));
    EXPECT_FALSE(find<Notice>());
}

TEST_F(DesktopServices, TheRatingPanelRemembersEachAnswerInTheNextRun) {
    for (const std::string answer : {"Rate", "Later", "Never"}) {
        SCOPED_TRACE(answer);
        // Forgets the answer of the round before, which would otherwise keep the panel from
        // showing.
        std::filesystem::remove(storageDirectory() / "rating.json");
        restartWith("ratingLink", LINK);
        ASSERT_TRUE(asksForRating());
        tap(answer);
        EXPECT_FALSE(find<RatingPanel>());
        EXPECT_EQ(runtime().openedLinks(), answer == "Rate" ? Texts{LINK} : Texts{});

        restartWith("ratingLink", LINK);
        EXPECT_FALSE(asksForRating());
        // No answer brings the panel back right after the restart. After 25 hours "Later" does,
        // while "Rate" and "Never" still hold.
        step(25 * 3600);
        EXPECT_EQ(asksForRating(), answer == "Later");
    }
}

TEST_F(DesktopServices, ARatingPageThatDoesNotOpenIsNoRating) {
    // This link is not opened, so "Rate" must not be recorded and the question comes up again in
    // the same run.
    restartWith("ratingLink", "file:///etc/passwd");
    ASSERT_TRUE(asksForRating());
    tap("Rate");
    EXPECT_FALSE(hasLogged("User did rate"));
    EXPECT_TRUE(asksForRating());
}

TEST_F(DesktopServices, AnsweringTheRatingPanelLeavesTheQuestionBeneathOpen) {
    restartWith("ratingLink", LINK);
    sendNotification(NotificationList::INTERACTIVE_CONFIRM, ConfirmParamVO{});
    ASSERT_TRUE(asksForRating());
    saveScreenshot("rating");
    // A tap near the corner must leave the rating panel up, since "Later" is tapped next, and must
    // not close the question beneath.
    tapAt({5, 5});
    tap("Later");
    EXPECT_TRUE(find<Confirm>());
}

TEST_F(DesktopServices, ANamedSocialProfileAsksForAnAccountOnTheAppClock) {
    // The empty name leads to no request. The one for "Annie" is not sent during the call but in
    // the next step, hence the count of 0 and then 1.
    for (const auto* const name : {"", "Annie"})
        APIManager::instance().completeAPIAction(FACEBOOK_NAME_RETRIEVED, SocialProfile{name}, nullptr);
    EXPECT_EQ(countOf(NotificationList::CREATE_FACEBOOK_ACCOUNT_REQUEST), 0);
    step();
    EXPECT_EQ(countOf(NotificationList::CREATE_FACEBOOK_ACCOUNT_REQUEST), 1);
}

TEST_F(DesktopServices, AnalyticsGoToAFileWithoutTheKeys) {
    restartWith("analyticsSecretKey", "hush");
    APIManager::instance().reportAction(USER_CREATED);
    // The line break must be written as a backslash and an n, so that an event stays on one line.
    // The last byte is not valid UTF-8 and must not keep the entry out of the file.
    Logger::log(Logger::WARNING_LOG, nullptr, "two\nlines \xFF");
    const auto lines = stored("analytics.jsonl");
    EXPECT_THAT(lines, HasSubstr(R"("id":"AppStartup")"));
    EXPECT_THAT(lines, HasSubstr(R"(two\nlines)"));
    EXPECT_THAT(lines, Not(HasSubstr("hush")));
}

TEST_F(DesktopServices, AFullAnalyticsFileKeepsItsNewestWholeLines) {
    constexpr std::size_t LIMIT = 1000;
    AnalyticsFile file(storageDirectory() / "small.jsonl", LIMIT);
    for (int event = 0; event < 60; ++event) {
        file.designEvent("event" + std::to_string(event), 1, "");
        const auto lines = stored("small.jsonl");
        ASSERT_LE(lines.size(), LIMIT);
        // Checked after every event, this shows that trimming cuts between lines: the file always
        // begins with the start of an entry and ends with the end of one.
        ASSERT_TRUE(lines.starts_with("{\"area\"") && lines.ends_with("}\n"));
    }
    // The message alone is as long as the limit, so the entry can never fit. It is left out, and
    // the newest events before it stay.
    file.errorEvent(std::string(LIMIT, 'x'), "warning", "");
    EXPECT_THAT(stored("small.jsonl"),
                testing::AllOf(HasSubstr("event55"), HasSubstr("event59"), Not(HasSubstr("xxx"))));
}

} // namespace

} // namespace boxcar::test
