/*
 * Follows the options and language popups from a tap to the notifications sent and the values
 * found after a new start. Every test begins with the options open and the record of notifications
 * empty. Most of them act and then compare takeEffects with an exact list, so an additional write
 * or message fails as surely as a lacking one. Storage is proved by ending the run abruptly and
 * launching again, so that a value can survive just by having been written earlier.
 */
#include "game/view/ui/screen/mainmenu/Options.hpp"

#include "MenuDriver.hpp"
#include "game/asset/Theme.hpp"
#include "game/lang/LanguageProxy.hpp"
#include "game/options/OptionsProxy.hpp"
#include "game/util/StageJuggler.hpp"
#include "game/view/ui/screen/mainmenu/Language.hpp"
#include "game/view/ui/screen/mainmenu/MainMenuScreen.hpp"
#include "lang/LanguageManager.hpp"
#include "platform/controls/Slider.hpp"
#include "platform/display/Stage.hpp"
#include "platform/text/TextField.hpp"
#include "platform/text/Unicode.hpp"

namespace boxcar::test {
namespace {

using namespace NotificationList;

/// Follows every write to the database.
constexpr std::string_view STORED = CLOUD_AUTO_BACKUP;

class OptionsPopup : public MenuDriver {
protected:
    OptionsPopup() { launchAndOpen(); }

    void launchAndOpen() {
        toIdleMainMenu();
        tap(MainMenuScreen::OPTIONS_SCREEN);
        wait(0.5);
        clearNotifications();
    }

    /// Ends the run without the save on exit.
    void crashAndReopen() {
        reset();
        start();
        launchAndOpen();
    }

    // Gives the point on the stage where the slider's thumb sits at that step, ready to be tapped
    // or dragged to. The popup must be open, or there is no slider to find and this throws.
    Point stepOf(std::string_view sliderName, int step) const {
        for (const auto& slider : findAll<Slider>())
            if (slider->name() == sliderName)
                return slider->localToGlobal(slider->thumbCenterFor(step));
        throw std::runtime_error("No such slider");
    }

    // The bar leaves the screen while a popup is open, so it counts as in once its options button
    // lies wholly within the stage.
    bool isBarIn() const {
        return Stage::current().stageRect().contains(find(MainMenuScreen::OPTIONS_SCREEN)->stageBounds());
    }

    void expectTheMenuBarIn(std::string_view font) const {
        for (const auto key : {"Txt_HelpMenu_PokerLearn", "play", "options"}) {
            // Labels are looked up by their translation in capitals, so this also proves that the
            // bar speaks the current language; a label that is missing or no text field fails at
            // require.
            const auto label = std::dynamic_pointer_cast<TextField>(find(toUpperCase(translate(key))));
            EXPECT_EQ(require(label).format().font, font) << key;
        }
    }

    Texts takeEffects() {
        // The whole record is cleared, not just these names, so the next call tells of later
        // effects alone.
        return takeSent({OPTION_CHANGED, CHANGED_LANGUAGE, INITIALIZE_OPTIONS_POPUP, SHOW_MAIN_MENU_BAR, STORED});
    }
};

TEST_F(OptionsPopup, ChangesActAtOnceAndAreStoredOnClosing) {
    tapAt(stepOf(Options::MUSIC, 3));
    tapAt(stepOf(Options::EFFECTS, 0));
    tapAt(stepOf(Options::VOICES, 4));
    // STORED is asked for but not expected: the volumes act at once, while nothing is written as
    // long as the popup is open.
    EXPECT_THAT(takeSent({SET_MUSIC_VOLUME, SET_EFFECT_VOLUME, SET_VOICE_VOLUME, STORED}),
                ElementsAre(SET_MUSIC_VOLUME, SET_EFFECT_VOLUME, SET_VOICE_VOLUME));
    tap("3");
    EXPECT_EQ(StageJuggler::instance().pokerTimeScale(), 2);
    tap("OK");

    crashAndReopen();
    std::vector<double> steps;
    for (const auto& slider : findAll<Slider>())
        steps.push_back(slider->value());
    EXPECT_THAT(steps, ElementsAre(3, 0, 4));
    // Volume goes by quarters, so step 3 comes back as 3 / 4 = 0.75.
    EXPECT_EQ(proxy<OptionsProxy>().getMusicVolume(), 0.75);
    // This speed is already the chosen one, so the tap changes nothing and announces nothing.
    tap("3");
    EXPECT_THAT(takeEffects(), IsEmpty());
}

TEST_F(OptionsPopup, EveryWayOfClosingBringsTheBarBackAndStoresOnce) {
    const std::function<void()> waysOut[] = {[this] { tap("OK"); }, [this] { tap(Options::CLOSE_BUTTON_NAME); },
                                             [this] { tapAt(OUTSIDE); },
                                             [] { sendNotification(CLOSE_POPUP_WITH_EXCEPTION); }};
    for (int step = 0; const auto& leave : waysOut) {
        EXPECT_FALSE(isBarIn());
        // The step moves on with each round, 0, 1, 2, 3, so that every way out has a real change
        // to store; an unchanged value would leave STORED out.
        tapAt(stepOf(Options::MUSIC, step++));
        leave();
        EXPECT_THAT(takeEffects(), ElementsAre(OPTION_CHANGED, SHOW_MAIN_MENU_BAR, STORED));
        wait(0.5);
        EXPECT_TRUE(isBarIn() && !find<Options>());
        tap(MainMenuScreen::OPTIONS_SCREEN);
        wait(0.5);
        clearNotifications();
    }
}

TEST_F(OptionsPopup, ASliderDraggedAwayAndBackStoresNothing) {
    touch(TouchPhase::BEGAN, stepOf(Options::EFFECTS, 2));
    // The drag begins at the value already set, so the four moves bring four changes and the last
    // one restores it. Closing compares the outcome with the start, finds them equal and writes
    // nothing.
    for (const int step : {3, 4, 3, 2})
        touch(TouchPhase::MOVED, stepOf(Options::EFFECTS, step));
    touch(TouchPhase::ENDED, stepOf(Options::EFFECTS, 2));
    tap("OK");
    EXPECT_THAT(takeEffects(),
                ElementsAre(OPTION_CHANGED, OPTION_CHANGED, OPTION_CHANGED, OPTION_CHANGED, SHOW_MAIN_MENU_BAR));
}

TEST_F(OptionsPopup, TheFlagIsDeadAtTheTable) {
    // The popup is closed and opened again by notification because the button used so far belongs
    // to the menu, not to the table.
    tap("OK");
    tap(MainMenuScreen::START_GAME);
    sendNotification(INITIALIZE_OPTIONS_POPUP);
    wait(1);
    saveScreenshot("options-at-the-table");
    tap(Options::LANGUAGE);
    EXPECT_TRUE(find<Options>() && !find<Language>());
}

TEST_F(OptionsPopup, ALanguageIsCommittedOnDismissalAndRelabelsEverything) {
    tap(Options::LANGUAGE);
    EXPECT_FALSE(find<Options>() || find("turkish"));
    tap("thai");
    // A tap on a flag merely marks it. The language changes when the popup is dismissed, and a tap
    // outside counts as dismissal, not as a way to cancel.
    EXPECT_THAT(takeEffects(), IsEmpty());

    tapAt(OUTSIDE);
    EXPECT_THAT(takeEffects(), ElementsAre(CHANGED_LANGUAGE, INITIALIZE_OPTIONS_POPUP, STORED));
    EXPECT_FALSE(shows("Learn") || shows("Options") || find<Language>());
    expectTheMenuBarIn(Theme::THAI_FONT);
    // The new label may differ in width, but the button has to stay centred on x 400.
    EXPECT_NEAR(find(MainMenuScreen::START_GAME)->stageBounds().center().x, 400, 1);

    // A start-up sets the stored language without announcing a change: its font comes with it all the same.
    crashAndReopen();
    EXPECT_TRUE(find("Flag_thai"));
    expectTheMenuBarIn(Theme::THAI_FONT);
}

TEST_F(OptionsPopup, ReturningToTheCurrentFlagChangesNothing) {
    tap(Options::LANGUAGE);
    tap("german");
    // The choice has gone to German and back, so OK returns to the options with neither a language
    // change nor a write.
    tap(proxy<LanguageProxy>().getCurrentLanguageName());
    tap("OK");
    EXPECT_THAT(takeEffects(), ElementsAre(INITIALIZE_OPTIONS_POPUP));

    tap("OK");
    // Opened in the name of another sender, the language popup does not lead back to the options:
    // closing it brings in the menu bar.
    sendNotification(OPEN_LANGUAGE_MENU, "SomeOtherMed");
    clearNotifications();
    tap(Language::CLOSE_BUTTON_NAME);
    EXPECT_THAT(takeEffects(), ElementsAre(SHOW_MAIN_MENU_BAR));
}

} // namespace
} // namespace boxcar::test
