/*
 * Walks through the game as a player would, in the language of each listed device and on two
 * screen sizes, and checks that texts can be read and buttons reached. LanguageLooks is itself a
 * GameDriver; its inspect() takes a screenshot and runs both checks, and the visits to menus,
 * bubbles and sheets go through it. The steps build on each other, so each visit must leave the
 * game where the next one starts. Two smaller tests start the game twice on the same storage, one
 * with a damaged save and one with a chosen language.
 */
#include "game/GameConfig.hpp"
#include "game/NotificationList.hpp"
#include "game/account/AccountDataVO.hpp"
#include "game/lang/LanguageProxy.hpp"
#include "game/tutorial/TutorialId.hpp"
#include "game/view/med/ControlledTriggerList.hpp"
#include "game/view/med/screen/pokergamescreen/PokerCardMed.hpp"
#include "game/view/ui/TutorialNextButtonOffer.hpp"
#include "game/view/ui/TutorialSelection.hpp"
#include "game/view/ui/screen/MenuAbstract.hpp"
#include "game/view/ui/screen/interactive/Confirm.hpp"
#include "game/view/ui/screen/interactive/InteractiveInformation.hpp"
#include "game/view/ui/screen/mainmenu/Language.hpp"
#include "game/view/ui/screen/mainmenu/MainMenuScene.hpp"
#include "game/view/ui/screen/mainmenu/MainMenuScreen.hpp"
#include "game/view/ui/screen/mainmenu/Options.hpp"
#include "game/view/ui/screen/roompoker/PokerRoomHud.hpp"
#include "game/view/ui/screen/roompoker/element/PokerCard.hpp"
#include "game/view/ui/screen/roompoker/element/PokerGameEndMessage.hpp"
#include "game/view/ui/screen/roompoker/element/PokerPlayerState.hpp"
#include "game/view/ui/screen/roompoker/popup/HandInfo.hpp"
#include "game/view/ui/screen/roompoker/popup/Overview.hpp"
#include "game/view/ui/screen/services/AchievementsPanel.hpp"
#include "game/view/ui/screen/splash/SplashScreen.hpp"
#include "lang/LanguageManager.hpp"
#include "platform/mvc/Facade.hpp"
#include "platform/storage/SqlConnection.hpp"
#include "platform/text/TextField.hpp"
#include "support/LessonPlayer.hpp"
#include "support/Looks.hpp"

#include <gmock/gmock.h>

namespace boxcar::test {
namespace {

namespace Tags = ControlledTriggerList;

struct Device {
    std::string locale;
    /// What a first start makes of it.
    std::string language;
};

// For English the region decides between two names. The rows de-AT, nl-BE and es-MX show that a
// region other than Germany, the Netherlands or Spain still leads to the language's name.
const Device DEVICES[] = {
    {"en-GB", "english"}, {"en-US", "american"},  {"zh-CN", "chinese"},   {"id-ID", "indonesian"}, {"th-TH", "thai"},
    {"ru-RU", "russian"}, {"ms-MY", "malaysian"}, {"es-MX", "spanish"},   {"it-IT", "italian"},    {"de-AT", "german"},
    {"fr-FR", "french"},  {"nl-BE", "dutch"},     {"pt-BR", "brazilian"}, {"ja-JP", "japanese"},
};

constexpr int DEALER = 5;
/// Long frames keep 28 times five lessons cheap.
constexpr double LONG_FRAME = 0.25;

const std::string& currentLanguage() {
    return proxy<LanguageProxy>().getCurrentLanguageName();
}

bool isOnTheBoard(const DisplayObject& object) {
    for (int order = 0; order < PokerCardMed::BOARD_SIZE; ++order) {
        const auto slot = std::string(PokerCardMed::NAME_PREFIX) + PokerCardMed::slotOf(DEALER, order);
        // A slot may have no mediator and is then passed over, so an empty board gives false.
        if (Facade::instance().hasMediator(slot) && mediator<PokerCardMed>(slot).cardDisplay()->contains(&object))
            return true;
    }
    return false;
}

class LanguageLooks : public testing::TestWithParam<std::tuple<Device, Size>>, public GameDriver {
protected:
    // device() and screen() are static because they are called here, before the GameDriver base
    // exists; GetParam() is static too.
    LanguageLooks() : GameDriver({.screen = screen(), .languages = {device().locale}}) {
        _student.table.frame = LONG_FRAME;
    }

    static const Device& device() { return std::get<Device>(GetParam()); }
    static Size screen() { return std::get<Size>(GetParam()); }
    // Gives german-1280-menu, for example, so that pictures of the same view do not overwrite each
    // other.
    static std::string nameOf(const std::string& view) {
        return device().language + "-" + numberToText(screen().width) + "-" + view;
    }

    void inspect(const std::string& name, const Sprite& view) {
        SCOPED_TRACE(name);
        saveScreenshot(nameOf(name));
        expectReadable(*this, view);
        expectButtonsInReach(*this, view);
    }

    /// Waits for the view to come, and to come to rest.
    template <class View>
    void inspect(const std::string& name) {
        waitUntil([this] { return find<View>() != nullptr; }, name);
        // Two frames of 0.25 give the view half a second to settle. It is then looked up afresh,
        // not kept from before the steps.
        step(LONG_FRAME);
        step(LONG_FRAME);
        inspect(name, require(find<View>()));
    }

    // Begins on the splash screen and ends on the main menu, from which the table is entered.
    // Buttons named by their text need translate(), since the screen shows them in the device's
    // language.
    void visitMenus() {
        inspect<SplashScene>("splash");
        skipSplash();
        inspect<Confirm>("sign-in");
        tap(translate("login"));
        inspect<MainMenuScene>("menu");

        tap(MainMenuScreen::OPTIONS_SCREEN);
        inspect<Options>("options");
        tap(Options::LANGUAGE);
        inspect<Language>("language");
        // One tap for the languages and one for the options from which they were opened.
        tap(translate("ok"));
        tap(translate("ok"));

        tap(MainMenuScreen::ACHIEVEMENTS);
        inspect<AchievementsPanel>("achievements");
        tap(translate("close"));
    }

    /// The bubbles over the control bar grow upwards: one line too many, and they hide the cards they speak of.
    void expectRanksOfTheBoardBeside(const Rect& panel) const {
        for (const auto& rank : findAll<TextField>())
            if (isOnTheBoard(*rank)) {
                // The centre of the rank is moved to stage coordinates, in which the panel is
                // given too. A rank that the panel only touches at its edge passes.
                EXPECT_FALSE(panel.contains(rank->stageTransform().apply(rank->textBounds()).center())) << rank->text();
            }
    }

    // Writes nine captions into one seat's box by hand, so the check does not depend on which of
    // them a lesson brings up. The reset clears the last one before the lessons begin.
    void trySeatCaptions() {
        const auto box = find<PokerPlayerState>();
        for (const auto* action :
             {"check", "fold", "call", "allin", "raise", "bet", "winner", "smallBlind", "bigBlind"}) {
            require(box).updateStateAndColor(PokerPlayerState::StateColor::WHITE, action, true);
            expectReadable(*this, *box);
        }
        box->resetStateAndColor();
    }

    void readBubble(const LessonPlayer::Bubble& bubble) {
        step(LONG_FRAME);
        inspect(bubble.name, bubble.view);
        SCOPED_TRACE(bubble.name);
        EXPECT_TRUE(Stage::current().stageRect().contains(bubble.view.panelBounds()));
        expectRanksOfTheBoardBeside(bubble.view.panelBounds());
        for (const auto& box : findAll<PokerPlayerState>())
            expectReadable(*this, *box);
    }

    void visitSheets() {
        waitUntil([this] { return _student.table.isAsked(); }, "the user's turn");
        tap(MenuAbstract::MENU_BUTTON_NAME);
        wait(0.5);
        saveScreenshot(nameOf("bar"));
        expectReadable(*this, require(find<PokerRoomHud>()));
        tap(Tags::HAND_INFO);
        inspect<HandInfo>("hands");
        // A tap in the middle puts the sheet away. The next sheet is then chosen without another
        // tap on the menu button.
        tapAt(Stage::current().stageRect().center());
        tap(Tags::OVERVIEW);
        inspect<Overview>("standings");
        tapAt(Stage::current().stageRect().center());
    }

    LessonPlayer _student{*this};
};

TEST_P(LanguageLooks, AFirstStartAndAllFiveLessonsFitTheScreen) {
    EXPECT_EQ(currentLanguage(), device().language);
    visitMenus();
    _student.enterTable();
    inspect<TutorialSelection>("chapters");
    trySeatCaptions();

    int bubbles = 0;
    // Holds a reference to the local counter, so no lesson may be played once the test body is
    // over.
    _student.onBubble = [&](const LessonPlayer::Bubble& bubble) {
        readBubble(bubble);
        ++bubbles;
    };
    _student.choose(TutorialId::BASICS);
    // Lessons 1 to 3 end with an offer to go on, which next() takes up. The fourth leads back to
    // the chapters, where the last lesson is chosen.
    for (int lesson = 1; lesson < 4; ++lesson) {
        _student.playToEnd();
        inspect("offer-" + std::to_string(lesson), *LessonPlayer::shownBubble());
        _student.next();
    }
    _student.playToEnd();
    tap(TutorialNextButtonOffer::GO_TO_MENU_BUTTON);
    inspect<TutorialSelection>("chapters-done");

    _student.choose(TutorialId::ALL.back());
    _student.playTo("5.01");
    // Called by hand for the bubble at which playTo() stops, so that it is checked and counted
    // before the sheets are visited.
    _student.onBubble({"5.01", *LessonPlayer::shownBubble()});
    tap(TutorialPopup::OK_BUTTON);
    visitSheets();
    _student.playToEnd();
    inspect<PokerGameEndMessage>("finish");
    // Guards the callback itself: if bubbles went unreported, their checks would be skipped
    // without a failure.
    EXPECT_EQ(bubbles, 57);
}

INSTANTIATE_TEST_SUITE_P(
    , LanguageLooks, testing::Combine(testing::ValuesIn(DEVICES), testing::Values(Size{1280, 720}, Size{1024, 768})),
    [](const auto& row) {
        return std::get<Device>(row.param).language + numberToText(std::get<Size>(row.param).width);
    });

class SaveDamageLooks : public testing::TestWithParam<Device> {};

TEST_P(SaveDamageLooks, TheLongestNoticeOfADamagedSaveFitsItsPopup) {
    TemporaryDirectory home;
    const DriverOptions options{.languages = {GetParam().locale},
                                .storageDirectory = home.path() / "home/player/.local/share/boxcar-holdem"};
    {
        // The block ends the first game before its database is opened below, so the account is
        // stored and the two do not meet on the file.
        GameDriver first(options);
        sendNotification(NotificationList::CREATE_ACCOUNT, CreateAccountParamVO{.name = "Ann"});
    }
    SqlConnection file(*options.storageDirectory / GameConfig::DATABASE_NAME, SqlConnection::Mode::CREATE);
    // Puts a single zero byte in place of the data, in each row since there is no WHERE. With
    // three columns spoilt at once the notice has the more to tell.
    file.execute("UPDATE accounts SET account = x'00', gamestate = x'00'");
    file.execute("UPDATE application SET applicationData = x'00'");
    file.close();

    GameDriver game(options);
    game.toMainMenu();
    const auto notice = game.find<InteractiveInformation>();
    ASSERT_TRUE(notice);
    game.step(LONG_FRAME);
    game.saveScreenshot(GetParam().language + "-save-damaged");
    expectReadable(game, *notice);
    expectButtonsInReach(game, *notice);
}

INSTANTIATE_TEST_SUITE_P(, SaveDamageLooks, testing::ValuesIn(DEVICES),
                         [](const auto& row) { return row.param.language; });

TEST(LanguageChoice, AnUnknownDeviceLanguageGivesEnglishAndAChosenOneSurvivesARestart) {
    // tr-TR has no row in DEVICES, so this start shows the fallback.
    GameDriver game({.languages = {"tr-TR"}});
    game.toIdleMainMenu();
    EXPECT_EQ(currentLanguage(), "english");
    EXPECT_TRUE(game.shows("Learn"));

    game.tap(MainMenuScreen::OPTIONS_SCREEN);
    game.tap(Options::LANGUAGE);
    game.tap("russian");
    game.tap("OK");
    // The new start has to find the choice in storage before it builds its first screen.
    game.restart();
    EXPECT_TRUE(game.shows("Одиночная игра")) << "on the splash screen already";
    game.toIdleMainMenu();
    EXPECT_TRUE(game.shows("Учиться"));
}

} // namespace
} // namespace boxcar::test
