/*
 * Covers the popups that can come up anywhere in the game: questions, information, rewards, rating
 * and the loading boards. One table says how to open and close each, and the checks of readable
 * layout and of leftovers run over it, so a popup added there gets both. The other tests send the
 * notifications that open a popup, tap its buttons or beside it, and compare the notifications
 * that come back. Many tap outside in the middle, to show which popups such a tap may close.
 */
#include "asset/event/AssetsManagerEvent.hpp"
#include "game/NotificationList.hpp"
#include "game/asset/KOTAssetManager.hpp"
#include "game/lang/LanguageProxy.hpp"
#include "game/reward/RewardDataVO.hpp"
#include "game/view/med/popup/InteractiveInformationParams.hpp"
#include "game/view/med/popup/PopupQueueParamVO.hpp"
#include "game/view/med/popup/RewardPopupMed.hpp"
#include "game/view/ui/screen/interactive/Confirm.hpp"
#include "game/view/ui/screen/interactive/ConfirmParamVO.hpp"
#include "game/view/ui/screen/loading/AccountLoadingPopup.hpp"
#include "game/view/ui/screen/rate/RateGame.hpp"
#include "game/view/ui/screen/reward/Reward.hpp"
#include "lang/LanguageManager.hpp"
#include "platform/display/TexturePage.hpp"
#include "platform/mvc/Command.hpp"
#include "support/Everywhere.hpp"
#include "support/Looks.hpp"
#include "support/ToolkitDriver.hpp"
#include <gmock/gmock.h>

namespace boxcar::test {

namespace {

using namespace NotificationList;
using testing::ElementsAre;
using testing::IsEmpty;

// In the corner of the stage, beside popups that stand in its middle.
constexpr Point OUTSIDE{5, 5};

// Puts the title into both answers, so that ask("A") ends in "approved A" or "cancelled A" and the
// log tells which question was answered.
void ask(std::string title, std::string question = "Question") {
    sendNotification(INTERACTIVE_CONFIRM, ConfirmParamVO{.title = title,
                                                         .context = std::move(question),
                                                         .onApprove = Notification{"approved " + title},
                                                         .onCancel = Notification{"cancelled " + title}});
}

// Confirming sends "read " and the header. A declinable one may also be dismissed by a tap
// outside, which sends no such answer.
void inform(std::string header, bool isDeclinable = false) {
    sendNotification(INTERACTIVE_INFORMATION,
                     InteractiveInformationParams{.header = header,
                                                  .body = translate("rewardBody_facebookShare"),
                                                  .confirmNotificaiton = Notification{"read " + header},
                                                  .isDeclinable = isDeclinable});
}

// Returns the notification without sending it, so that a test can either send it directly or hand
// it to the popup queue.
Notification rewardOf(std::string header, CurrencyDataVO amounts) {
    return {std::string(SHOW_REWARD),
            ShowRewardParamsDataVO{std::move(header), translate("rewardBody_winBigAsset"), amounts}};
}

// Reports progress as the asset manager would while a zone loads; 3 of 5, for instance, stands for
// 60 percent.
void reportLoaded(int loaded, int total) {
    AssetZone zone;
    zone.loadedAssetCount = loaded;
    zone.totalAssetCount = total;
    KOTAssetManager::instance().dispatchEventWith(AssetsManagerEvent::ZONE_SINGLE_ASSET_READY, zone);
}

/// Every general popup: how it is opened, and closed again.
struct PopupCase {
    // Names the screenshot and the trace, so it has to be unique within the table.
    std::string name;
    // Has to leave the popup on the stage and finished enough to be read, as the layout check
    // follows directly.
    std::function<void(Driver&)> open;
    // Has to remove the popup completely: the next case opens on the same stage, and the count of
    // leftovers is taken after it.
    std::function<void(Driver&)> close;
};

// The texts are translated inside the functions and not stored in the table. They are looked up at
// each opening, so they follow the current language, and nothing is translated before a driver
// exists.
const PopupCase POPUPS[] = {
    {"confirm", [](Driver&) { ask(translate("exitApplicationConfirmationTitle"), translate("giveupNotify")); },
     [](Driver& driver) { driver.tap(translate("no")); }},
    {"information", [](Driver&) { inform(translate("toCongratulations")); },
     [](Driver& driver) { driver.tap(translate("ok")); }},
    {"reward",
     [](Driver&) {
         Facade::instance().notify(rewardOf(translate("rewardHeader_beatMagnate"), {.wildCard = 12, .cash = 250000}));
     },
     [](Driver& driver) { driver.tap(Reward::QUIT_BUTTON); }},
    {"rate", [](Driver&) { sendNotification(OPEN_GAME_RATING_POPUP); },
     [](Driver& driver) { driver.tap(RateGame::QUIT_BUTTON); }},
    {"loading",
     [](Driver& driver) {
         // The board comes up only after a delay and only while little is loaded. 3 of 5 is 60
         // percent, below the limit of 80, and 0.7 seconds is past the delay.
         sendNotification(OPEN_LOADING_SCREEN);
         reportLoaded(3, 5);
         driver.wait(0.7);
     },
     [](Driver&) { sendNotification(CLOSE_LOADING_SCREEN); }},
    {"account-loading", [](Driver&) { sendNotification(SHOW_ACCOUNT_LOADING); },
     [](Driver&) { sendNotification(REMOVE_ACCOUNT_LOADING); }},
    {"account-failed",
     [](Driver&) {
         // A failure alone opens nothing; it changes a popup that is already there.
         sendNotification(SHOW_ACCOUNT_LOADING);
         sendNotification(SHOW_ACCOUNT_LOADING_FAILED);
     },
     [](Driver& driver) { driver.tap(AccountLoadingPopup::CONFIRM_BUTTON); }},
};

// The trace adds the popup and the variant to any failure, which would otherwise point at the same
// line for all of them.
void lookAtEveryPopup(ToolkitDriver& driver, const std::string& variant) {
    for (const auto& popup : POPUPS) {
        SCOPED_TRACE(popup.name + " " + variant);
        popup.open(driver);
        expectReadable(driver, Stage::current());
        driver.saveScreenshot(popup.name + "-" + variant);
        popup.close(driver);
    }
}

TEST(GeneralPopupLooks, TextsStayApartOnEveryScreen) {
    for (const Size screen : EVERY_SCREEN) {
        // A fresh driver for each screen size, gone again at the end of the pass.
        ToolkitDriver driver({.screen = screen});
        driver.root().add<Quad>(800, 600, 0x2F6B45);
        lookAtEveryPopup(driver, numberToText(screen.width));
    }
}

TEST(GeneralPopupLooks, TextsStayApartInEveryLanguage) {
    ToolkitDriver driver({.screen = {800, 450}});
    driver.root().add<Quad>(800, 600, 0x2F6B45);
    for (const auto& language : everyLanguage()) {
        // The language changes while no popup is open, so each one is built with the new texts
        // from the start.
        proxy<LanguageProxy>().changeCurrentLanguage(language);
        lookAtEveryPopup(driver, language);
    }
}

class GeneralPopups : public testing::Test, public ToolkitDriver {
protected:
    std::vector<std::string> takeNotifications() {
        // Copies the log before clearing it. A reference to it would be empty by the time it is
        // returned.
        auto sent = notifications();
        clearNotifications();
        return sent;
    }
};

TEST_F(GeneralPopups, OpeningAndClosingLeavesNothingBehind) {
    // Takes one step first, so that whatever ends with the next frame is not counted as left
    // behind. Display objects, texture pages, listeners and running timers are compared together.
    const auto census = [this] {
        step();
        return std::tuple(DisplayObject::liveCount(), TexturePage::liveCount(), Stage::current().listenerCount(),
                          KOTAssetManager::instance().listenerCount(), ticker().size());
    };
    const auto before = census();
    for (const auto& popup : POPUPS) {
        // Five rounds per popup, compared with the state before the first popup of all: anything
        // left over by a round shows up as a difference.
        for (int round = 0; round < 5; ++round) {
            popup.open(*this);
            // Draws while the popup is open, so that whatever drawing creates is part of the count
            // as well.
            Stage::current().drawIfChanged();
            popup.close(*this);
        }
        EXPECT_EQ(census(), before) << popup.name;
    }
}

TEST_F(GeneralPopups, AQuestionSendsTheNotificationOfItsAnswer) {
    ask("A");
    // A question asked while another is open is ignored, and a tap on the text of the open one
    // does nothing. The answer below therefore still belongs to A.
    ask("dropped");
    tap("Question");
    clearNotifications();
    tap("yes");
    EXPECT_THAT(takeNotifications(), ElementsAre("approved A", CLOSED_SMALL_POPUP));

    // Declining, the close button and a tap outside all count as a refusal. The order differs from
    // an approval: here the popup reports its closing first and the answer follows, while
    // "approved" goes out before the closing.
    const std::function<void()> refusals[] = {[this] { tap("no"); }, [this] { tap(Confirm::CLOSE_BUTTON_NAME); },
                                              [this] { tapAt(OUTSIDE); }};
    for (const auto& refuse : refusals) {
        ask("B");
        refuse();
        EXPECT_THAT(takeNotifications(), ElementsAre(INTERACTIVE_CONFIRM, CLOSED_SMALL_POPUP, "cancelled B"));
        EXPECT_THAT(visibleTexts(), IsEmpty());
    }
}

TEST_F(GeneralPopups, LongAnswersGrowButStayCentredInTheFrame) {
    for (const std::string answer : {"Sign in", "An answer far too long for any button"}) {
        sendNotification(INTERACTIVE_CONFIRM, ConfirmParamVO{.approveText = answer, .cancelText = "cancel"});
        const Rect frame = find("prompt_orange01")->bounds();
        const Rect yes = find(answer)->parent()->bounds();
        const Rect no = find("Cancel")->parent()->bounds();
        EXPECT_GT(yes.width, 135);
        // The gap between the buttons stays 25 however wide they grow, and the margins on both
        // sides are equal. In a frame 500 wide, buttons of 150 and 135 would leave (500 - 150 - 25
        // - 135) / 2 = 95 on either side.
        EXPECT_NEAR(no.x - yes.right(), 25, 1e-6);
        EXPECT_NEAR(yes.x, frame.right() - no.right(), 1e-6);
        // Equal margins could both be negative, so this makes sure that the long answer has not
        // pushed the buttons out of the frame.
        EXPECT_GT(yes.x, 0);
        tap(answer);
    }
}

TEST_F(GeneralPopups, InformationConfirmsOnlyThroughItsButtons) {
    for (const auto button : {std::string_view("OK"), BasePopupMenu::CLOSE_BUTTON_NAME}) {
        inform("A");
        // The second request is declinable, but it is ignored as a whole: it must not make the
        // open one declinable. The tap outside then leaves A standing, or its button could not be
        // tapped.
        inform("dropped", true);
        tapAt(OUTSIDE);
        clearNotifications();
        tap(button);
        EXPECT_THAT(takeNotifications(), ElementsAre("read A", POPUP_FROM_QUEUE_CLOSED));
    }
    // B is dismissed by the tap outside and C by the notification that closes popups. Both report
    // to the queue that they closed, and neither sends its "read" answer.
    inform("B", true);
    tapAt(OUTSIDE);
    inform("C");
    sendNotification(CLOSE_POPUP_WITH_EXCEPTION);
    EXPECT_THAT(notifications(), ElementsAre(INTERACTIVE_INFORMATION, POPUP_FROM_QUEUE_CLOSED, INTERACTIVE_INFORMATION,
                                             CLOSE_POPUP_WITH_EXCEPTION, POPUP_FROM_QUEUE_CLOSED));
    EXPECT_THAT(visibleTexts(), IsEmpty());
}

TEST_F(GeneralPopups, QueuedRewardsFollowOneAnother) {
    for (const auto& reward :
         {rewardOf("First", {.cash = 40}), rewardOf("Second", {.wildCard = 2}), rewardOf("Third", {.diamond = 9})})
        sendNotification(APPEND_ON_POPUP_QUEUE, PopupQueueParamVO{.triggerNotification = reward});
    // A tap outside doesn't close a reward; if it did, the second one would be showing already.
    tapAt(OUTSIDE);
    // The reward shows just what it holds: 40 in cash appears in both spellings and without the
    // wildcard picture.
    EXPECT_TRUE(shows("First") && shows("$40.-") && shows("$ 40") && !find("_0006_wildcards_fullgame"));
    EXPECT_EQ(mediator<RewardPopupMed>().lastRewardType(), "cash");

    tap(Reward::OK_BUTTON);
    EXPECT_TRUE(shows("Second") && shows("2x") && !shows("$"));
    tap(Reward::QUIT_BUTTON);
    // For diamonds the amount isn't written out, but the type is still recorded.
    EXPECT_TRUE(shows("Third") && !shows("9"));
    EXPECT_EQ(mediator<RewardPopupMed>().lastRewardType(), "diamond");
    tap(Reward::OK_BUTTON);
    // One report per reward, whichever of its two buttons closed it. A second report from one
    // popup would skip a reward in the queue.
    EXPECT_EQ(countOf(POPUP_FROM_QUEUE_CLOSED), 3);
}

// Sent directly and not through the queue, so the second arrives while the first is open and has
// to clear its texts away.
TEST_F(GeneralPopups, ASecondRewardReplacesTheOneOnTheSheet) {
    Facade::instance().notify(rewardOf("First", {.cash = 40}));
    Facade::instance().notify(rewardOf("Second", {.wildCard = 2}));
    EXPECT_TRUE(shows("Second") && !shows("First") && !shows("$"));
}

TEST_F(GeneralPopups, TheRatePopupOpensUntilTheUserHasRated) {
    // Answers each request to rate as if the user had rated, which is what stops the popup from
    // opening later.
    struct Rate final : Command {
        void execute(const Notification&) override { sendNotification(RATE_CLICKED); }
    };
    Facade::instance().registerCommand(RATE_GAME_REQUESTED, makeCommand<Rate>);

    sendNotification(OPEN_GAME_RATING_POPUP);
    // Closing by notification is neither a rating nor a refusal, which is why the count of
    // refusals at the end is 1.
    sendNotification(CLOSE_GAME_RATING_POPUP);
    EXPECT_EQ(find<RateGame>(), nullptr);
    // Quit has to come first: after the rating the popup would not open for it any more. The tap
    // outside in each round must leave the popup there for the button.
    for (const auto button : {RateGame::QUIT_BUTTON, RateGame::RATE_BUTTON}) {
        sendNotification(OPEN_GAME_RATING_POPUP);
        tapAt(OUTSIDE);
        tap(button);
    }
    sendNotification(OPEN_GAME_RATING_POPUP);
    EXPECT_EQ(find<RateGame>(), nullptr);
    EXPECT_EQ(countOf(RATE_GAME_DECLINED), 1);
    EXPECT_EQ(countOf(RATE_GAME_REQUESTED), 1);
}

TEST_F(GeneralPopups, TheRatePopupStillClosesAfterARatingMadeElsewhere) {
    sendNotification(OPEN_GAME_RATING_POPUP);
    // The rating arrives while the popup is open. It must neither close the popup nor keep its
    // quit button from working.
    sendNotification(RATE_CLICKED);
    wait(0.1);
    tap(RateGame::QUIT_BUTTON);
    EXPECT_EQ(find<RateGame>(), nullptr);
}

TEST_F(GeneralPopups, TheLoadingBoardAppearsOnlyForALongWait) {
    // The two values stand on either side of the limit: at 79 percent the board appears between
    // 0.5 and 0.6 seconds after opening, at 80 it stays away.
    for (const int percent : {79, 80}) {
        sendNotification(OPEN_LOADING_SCREEN);
        reportLoaded(percent, 100);
        // An empty zone has no share to work out, and neither this report nor the repeated opening
        // may reset the progress. The strip below still stands at 0.79 of its width.
        reportLoaded(0, 0);
        sendNotification(OPEN_LOADING_SCREEN);
        wait(0.5);
        EXPECT_FALSE(shows("Loading"));
        tapAt(OUTSIDE);
        wait(0.1);
        EXPECT_EQ(shows("Loading"), percent < 80);
        // At 80 percent there is no board and so no strip to measure.
        if (const auto strip = find("Loader_cards01")) {
            EXPECT_NEAR(strip->parent()->width(), strip->width() * 0.79, 1e-6);
        }
        sendNotification(CLOSE_LOADING_SCREEN);
    }
}

TEST_F(GeneralPopups, AFailedAccountLeadsToTheMainMenuOnce) {
    // A failure without a popup, and a repeated one, must leave no timer that closes a later popup.
    sendNotification(SHOW_ACCOUNT_LOADING_FAILED);
    sendNotification(SHOW_ACCOUNT_LOADING);
    // Longer than the time after which a failed popup closes by itself, so a timer left by the
    // failure above would have closed this one.
    wait(5);
    sendNotification(SHOW_ACCOUNT_LOADING_FAILED);
    sendNotification(SHOW_ACCOUNT_LOADING_FAILED);
    EXPECT_THAT(visibleTexts(), ElementsAre("LOADING", translate("accountLoadingFailed"), "OK"));
    clearNotifications();
    tap("OK");
    // OK has already led to the main menu. The new popup must outlast the old timers, or the list
    // would hold a second CHANGE_SCREEN.
    sendNotification(SHOW_ACCOUNT_LOADING);
    wait(5);
    EXPECT_THAT(takeNotifications(), ElementsAre(CHANGE_SCREEN, CLOSE_NEW_CHARACTER_POPUP, SHOW_ACCOUNT_LOADING));

    sendNotification(SHOW_ACCOUNT_LOADING_FAILED);
    // Left alone, a failed popup goes to the main menu by itself after about four seconds: not yet
    // at 3.9, done by 4.1, and once although nobody tapped.
    wait(3.9);
    EXPECT_EQ(countOf(CHANGE_SCREEN), 0);
    wait(0.2);
    EXPECT_EQ(countOf(CHANGE_SCREEN), 1);
    EXPECT_THAT(visibleTexts(), IsEmpty());
}

} // namespace

} // namespace boxcar::test
