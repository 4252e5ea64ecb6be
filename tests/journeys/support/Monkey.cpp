/*
 * Drives the game with random events and throws at the first sign of trouble. Each event picks a
 * habit by weight, acts, restarts the game if it has exited, lets time pass and then inspects.
 * Inspecting reads the notifications first, since they decide whether the standstill clock goes
 * back to zero before the check for a stall. All chance comes from one seeded generator, so an
 * added, dropped or moved draw changes what a seed plays. The notes made on the way gather in the
 * trail. Finishing a lesson closes popups, walks to the poker room and hands over to the student.
 */
#include "journeys/support/Monkey.hpp"

#include "game/NotificationList.hpp"
#include "game/lang/LanguageProxy.hpp"
#include "game/options/OptionParams.hpp"
#include "game/tutorial/TutorialId.hpp"
#include "game/tutorial/TutorialProxy.hpp"
#include "game/view/med/ControlledTriggerList.hpp"
#include "game/view/med/popup/TutorialSelectionPopupMed.hpp"
#include "game/view/ui/TutorialNextButtonOffer.hpp"
#include "game/view/ui/screen/BasePopupMenu.hpp"
#include "game/view/ui/screen/mainmenu/MainMenuScreen.hpp"
#include "game/view/ui/screen/mainmenu/Options.hpp"
#include "game/view/ui/screen/roompoker/PokerRoomMenu.hpp"
#include "game/view/ui/screen/splash/UpsellScreen.hpp"
#include "platform/controls/PopupManager.hpp"
#include "platform/mvc/Facade.hpp"
#include "platform/services/Deployment.hpp"

namespace boxcar::test {

namespace {

using namespace NotificationList;

/// Small, since they are drawn without a GPU; it is their shapes that matter.
constexpr std::array<Size, 4> SCREENS{{{480, 270}, {400, 300}, {480, 300}, {560, 240}}};
constexpr std::array LINK_SETTINGS{"kot2StoreLink", "kot3StoreLink", "ratingLink", "socialPageLink"};
// Longer times are cut into frames of this length, in the monkey's own waiting as well as at the
// student's table.
constexpr double LONGEST_FRAME = 0.25;
constexpr int EVENTS_PER_DRAWING = 150;
constexpr std::size_t TRAIL_LENGTH = 40;

/// Longer than any animation, or the pause before the room closes.
constexpr double STALL_SECONDS = 15;
// Any of these sets the standstill clock back to zero.
constexpr std::array SIGNS_OF_LIFE{TUTORIAL_STEP_FINISHED, PLAYER_MADE_DECISION, DEALER_MADE_ACTION, ROUND_COMPLETED,
                                   CHANGE_SCREEN_COMPLETED};
/// Long enough for the question that follows an arrival at the main menu.
constexpr double SETTLING_SECONDS = 2.5;
// Taps go to random controls, so many of them may miss the one that closes the popup.
constexpr int MAX_TAPS_TO_CLOSE_POPUPS = 500;
constexpr int MAX_STEPS_TO_A_LESSON = 20;

// These serve twice: as targets for tapping onward, and as proof that a silent table is waiting
// for the user.
constexpr std::array ANSWERS{ControlledTriggerList::CALL,   ControlledTriggerList::RAISE,
                             ControlledTriggerList::FOLD,   ControlledTriggerList::FOLD_SKIP,
                             std::string_view("showCards"), std::string_view("hideCards")};
constexpr std::array WAYS_ONWARD{MainMenuScreen::START_GAME,    UpsellScene::BACK_BUTTON,
                                 BasePopupMenu::NO_BUTTON_NAME, BasePopupMenu::CLOSE_BUTTON_NAME,
                                 TutorialPopup::OK_BUTTON,      TutorialNextButtonOffer::NEXT_BUTTON};
constexpr std::array SIDE_ROADS{MenuAbstract::MENU_BUTTON_NAME,
                                PokerRoomMenu::OPTIONS_TAP,
                                PokerRoomMenu::UPSELL_TAP,
                                PokerRoomMenu::EXIT_TAP,
                                MainMenuScreen::OPTIONS_SCREEN,
                                MainMenuScreen::OPEN_UPSELL,
                                MainMenuScreen::ACHIEVEMENTS,
                                Options::LANGUAGE,
                                TutorialNextButtonOffer::GO_TO_MENU_BUTTON};

bool isAmong(std::string_view name, const auto& names) {
    return std::ranges::find(names, name) != names.end();
}

// The choices must not be empty, and must outlive the reference that is returned.
const auto& pick(Random& random, const auto& choices) {
    return choices[random.below(static_cast<int>(choices.size()))];
}

/// A control goes by its own name, or by that of the nearest group that has one.
std::string_view nameOf(const DisplayObject& control) {
    const DisplayObject* named = &control;
    // The climb ends at the root, so the name is empty where no group above has one either.
    while (named->name().empty() && named->parent())
        named = named->parent();
    return named->name();
}

/// Whatever listens for touches and is switched on, covered or not.
void collectControls(const Sprite& parent, std::vector<const DisplayObject*>& found) {
    // A hidden or untouchable group is skipped with everything inside it.
    for (const auto& child : parent.children()) {
        if (!child->isVisible() || !child->isTouchable())
            continue;
        // A group that listens is a control itself and may still hold others, so the search goes
        // on into it.
        if (child->hasEventListener(Events::TOUCH))
            found.push_back(child.get());
        if (const auto* const group = dynamic_cast<const Sprite*>(child.get()))
            collectControls(*group, found);
    }
}

std::vector<const DisplayObject*> controls() {
    std::vector<const DisplayObject*> found;
    collectControls(Stage::current(), found);
    return found;
}

// Looks exactly two levels down, at the contents of the stage's layers, in the order of the
// children. closePopups takes the last one for the topmost.
std::vector<const DisplayObject*> popups() {
    std::vector<const DisplayObject*> found;
    for (const auto& child : Stage::current().children())
        if (const auto* const layer = dynamic_cast<const Sprite*>(child.get()))
            for (const auto& content : layer->children())
                if (PopupManager::isPopup(content.get()))
                    found.push_back(content.get());
    return found;
}

// Null while the menu is not open, which the callers use as their test.
const DisplayObject* chapterMenu() {
    return mediator<TutorialSelectionPopupMed>().viewComponent().get();
}

// The chapter menu and the lesson's bubble are part of playing a lesson, so they do not count as
// something to clear away.
bool isCovered() {
    return std::ranges::any_of(popups(), [](const auto* popup) {
        return popup != chapterMenu() && popup != LessonPlayer::shownBubble().get();
    });
}

// Tells a table that rightly stands still from one that is stuck. A bubble counts only if it asks
// for its button, because others must go on by themselves.
bool waitsForTheUser() {
    const auto bubble = LessonPlayer::shownBubble();
    return chapterMenu() || LessonPlayer::isNextLessonOffered() || (bubble && bubble->params().isButtonRequested) ||
           std::ranges::any_of(controls(), [](const auto* control) { return isAmong(nameOf(*control), ANSWERS); });
}

TutorialProxy& lessons() {
    return proxy<TutorialProxy>();
}

} // namespace

// The screen is drawn first, as a member, and then one number for each habit. A draw of 0 divides
// a weight by 8, 0.5 leaves it alone, and close to 1 it grows almost eightfold: 1200 can become
// anything from 150 to nearly 9600.
Monkey::Monkey(std::uint64_t seed, Tally& tally)
    : _random(seed), _tally(tally), _habits{{"tap anywhere", &Monkey::tapAnywhere, 600},
                                            {"tap a control", &Monkey::tapAControl, 600},
                                            {"tap onward", &Monkey::tapOnward, 1200},
                                            {"tap aside", &Monkey::tapAside, 500},
                                            {"tap twice", &Monkey::tapTwice, 150},
                                            {"press and hold", &Monkey::pressAndHold, 150},
                                            {"let go", &Monkey::letGo, 300},
                                            {"drag", &Monkey::drag, 200},
                                            {"escape", &Monkey::pressEscape, 40},
                                            {"speed", &Monkey::changeSpeed, 40},
                                            {"language", &Monkey::changeLanguage, 8},
                                            {"background", &Monkey::visitBackground, 30},
                                            {"lose context", &Monkey::loseContext, 1},
                                            {"close window", &Monkey::closeWindow, 0.5}},
      _game({.screen = pick(_random, SCREENS), .seed = seed}), _hasLinks(seed % 2 == 0) {
    // Some faults hide behind a long lesson, others behind a flurry of one kind of event.
    for (auto& habit : _habits)
        habit.weight *= std::pow(8, 2 * _random.next() - 1);
    _student.table.frame = LONGEST_FRAME;
    // The links can only be put in between a reset and a start, so an even seed goes through a
    // restart at once.
    if (_hasLinks)
        restart();
}

// The count of finished lessons is left as it is, so that progress lost over a restart is noticed
// too.
void Monkey::restart() {
    _game.reset();
    if (_hasLinks)
        for (const auto setting : LINK_SETTINGS)
            Deployment::instance().set(setting, "https://example.org");
    _game.start();
    _secondsAtAStandstill = 0;
}

void Monkey::play(int events) {
    for (int event = 0; event < events; ++event) {
        const Habit& habit = pickHabit();
        // Taken before the event, which may lead to another screen.
        const std::string screen = _game.currentScreen();
        ++_tally["events"];
        ++_tally["event: " + std::string(habit.name)];
        ++_tally["events on: " + screen];
        if (_trail.size() == TRAIL_LENGTH)
            _trail.pop_front();
        // Entered before the event acts, so that its notes land on this line and a throw leaves
        // the guilty event last in the trail.
        _trail.push_back(screen + ": " + std::string(habit.name));

        (this->*habit.act)();
        // Comes before the pause, so that no time is spent on a game that the event has ended.
        restartIfExited();
        pause();
        if (_random.below(EVENTS_PER_DRAWING) == 0)
            _tally["frames drawn"] += Stage::current().drawIfChanged();
        inspect();
    }
}

std::string Monkey::trail() const {
    std::string text;
    for (const auto& line : _trail)
        text += "\n  " + line;
    return text;
}

// Adds to the latest entry, so a tap may read "<name> at 120,80 +250 ms" after its screen and
// habit. With an empty trail the text is dropped.
void Monkey::note(const std::string& text) {
    if (!_trail.empty())
        _trail.back() += " " + text;
}

// Aiming

const Monkey::Habit& Monkey::pickHabit() {
    double total = 0;
    for (const auto& habit : _habits)
        total += habit.weight;
    // Walks along the weights until the drawn number is used up. With weights 600, 600 and 1200 a
    // draw of 0.3 gives 720; the first leaves 120, the second goes below zero and is chosen.
    double rest = _random.next() * total;
    for (const auto& habit : _habits) {
        rest -= habit.weight;
        if (rest < 0)
            return habit;
    }
    // Reached only if rounding leaves a rest of zero or more after the last weight.
    return _habits.front();
}

Point Monkey::anyPoint() {
    // A little beyond the stage, as in the bars of a resized window.
    constexpr double MARGIN = 10;
    const Stage& stage = Stage::current();
    // On a stage 480 wide a draw of 0 gives -10, and 0.5 gives 240.
    const double x = _random.next() * (stage.stageWidth() + 2 * MARGIN) - MARGIN;
    return {x, _random.next() * (stage.stageHeight() + 2 * MARGIN) - MARGIN};
}

Point Monkey::aim(const std::function<bool(const DisplayObject&)>& isWanted) {
    auto candidates = controls();
    while (!candidates.empty()) {
        const DisplayObject* const control = pick(_random, candidates);
        if (isWanted(*control) && _game.canTouch(*control)) {
            note("<" + std::string(nameOf(*control)) + ">");
            return control->stageBounds().center();
        }
        // A control that is unwanted or out of reach is never tried again, so the search ends, and
        // each suitable one has the same chance.
        std::erase(candidates, control);
    }
    return anyPoint();
}

Point Monkey::aimAtAnyControl() {
    // Most questions are about exiting, and the splash screen is soon explored.
    const bool mayAgree = _random.below(8) == 0;
    // The draw holds for the whole search: seven times in eight the yes button is passed over,
    // however often it comes up.
    return aim([&](const auto& control) { return mayAgree || nameOf(control) != BasePopupMenu::YES_BUTTON_NAME; });
}

void Monkey::touchAndLift(Point position) {
    // Noted first, so that the trail has the place even if the touch throws.
    note("at " + std::to_string(toInt(position.x)) + "," + std::to_string(toInt(position.y)));
    _game.touch(TouchPhase::BEGAN, position);
    _game.touch(TouchPhase::ENDED, position);
}

// The events

void Monkey::tapAnywhere() {
    touchAndLift(anyPoint());
}

void Monkey::tapAControl() {
    touchAndLift(aimAtAnyControl());
}

void Monkey::tapOnward() {
    // Where none of these can be reached, aim falls back to any point, so the event is still a
    // tap.
    touchAndLift(aim([](const auto& control) {
        const auto name = nameOf(control);
        return isAmong(name, ANSWERS) || isAmong(name, WAYS_ONWARD) || isAmong(name, TutorialId::ALL);
    }));
}

void Monkey::tapAside() {
    touchAndLift(aim([](const auto& control) { return isAmong(nameOf(control), SIDE_ROADS); }));
}

void Monkey::tapTwice() {
    const Point position = aimAtAnyControl();
    touchAndLift(position);
    // The first tap may have ended the game, and then there is nothing left to touch.
    if (!_game.runtime().exitCode())
        touchAndLift(position);
}

void Monkey::pressAndHold() {
    // The finger stays down after this event. Others may come before letGo lifts it at the
    // remembered place.
    _finger = aimAtAnyControl();
    _game.touch(TouchPhase::BEGAN, _finger);
}

void Monkey::letGo() {
    // May also come without a press before it, as a stray end of a touch.
    _game.touch(TouchPhase::ENDED, _finger);
}

void Monkey::drag() {
    pressAndHold();
    // One to three moves, each going three tenths of the way to a random point: from x 100 towards
    // 300 the finger gets to 160. A frame passes after each, so that the game sees them apart.
    for (int moves = 1 + _random.below(3); moves > 0; --moves) {
        _finger = _finger + (anyPoint() - _finger) * 0.3;
        _game.touch(TouchPhase::MOVED, _finger);
        pass(Driver::FRAME);
    }
    letGo();
}

void Monkey::pressEscape() {
    _game.runtime().pressKey(Key::BACK);
}

void Monkey::changeSpeed() {
    constexpr std::array SPEEDS{PokerGameSpeed::NORMAL, PokerGameSpeed::SPEED2, PokerGameSpeed::SPEED3};
    sendNotification(OPTION_CHANGED, create<GameSpeedOptionParamVO>(OptionTypes::GAME_SPEED, pick(_random, SPEEDS)));
}

void Monkey::changeLanguage() {
    auto& languages = proxy<LanguageProxy>();
    languages.changeCurrentLanguage(pick(_random, languages.getLanguages()));
    // Noted after the change, so it names the language now in force, which may be the same as
    // before.
    note(languages.getCurrentLanguageName());
}

void Monkey::visitBackground() {
    _game.runtime().setActive(false);
    // Up to 11 frames, or 2.75 seconds. They bypass pass, so time in the background does not count
    // as a standstill.
    for (int frames = _random.below(12); frames > 0; --frames)
        _game.step(LONGEST_FRAME);
    switch (_random.below(150)) {
    case 0: loseContext(); break;
    // Returns without becoming active again, so that the game is also closed from the background.
    case 1: return closeWindow();
    default: break;
    }
    _game.runtime().setActive(true);
}

void Monkey::loseContext() {
    ++_tally["contexts lost"];
    _game.runtime().loseGpuContext();
}

void Monkey::closeWindow() {
    _game.runtime().raiseExiting();
}

// Time, and the checks

void Monkey::pause() {
    constexpr std::array SECONDS{0.0, 0.0, 0.016, 0.016, 0.05, 0.1, 0.25, 0.25, 0.5, 1.0};
    // Now and then long enough for the game's timers to run out under whatever is open.
    constexpr double DAYDREAM = 8;
    // A daydream of 8 seconds stays below the 15 of a stall, but two without a sign of life
    // between them reach it. A pause of zero runs no frame at all, so two events can fall into the
    // same one.
    const double seconds = _random.below(60) == 0 ? DAYDREAM : pick(_random, SECONDS);
    note("+" + std::to_string(toInt(seconds * 1000)) + " ms");
    pass(seconds);
}

void Monkey::pass(double seconds) {
    _secondsAtAStandstill += seconds;
    // A time of 0.6 seconds becomes frames of 0.25, 0.25 and 0.1.
    for (int frame = 0; frame * LONGEST_FRAME < seconds; ++frame)
        _game.step(std::min(seconds - frame * LONGEST_FRAME, LONGEST_FRAME));
}

void Monkey::restartIfExited() {
    const auto exitCode = _game.runtime().exitCode();
    if (!exitCode)
        return;
    // Zero is an ordinary way to leave, and the game is started again.
    if (*exitCode != 0)
        throw std::runtime_error("The game has exited with " + std::to_string(*exitCode));
    // The last moments are checked before the restart resets the game.
    inspect();
    ++_tally["restarts"];
    restart();
}

void Monkey::inspect() {
    // Errors come first, as they say more than the stall they may cause.
    if (const auto errors = _game.takeErrors(); !errors.empty())
        throw std::runtime_error(errors.front());
    readNotifications();
    checkForStall();
    checkProgressIsKept();

    if (_game.currentScreen() != ScreenNames::POKER_ROOM && (chapterMenu() || LessonPlayer::shownBubble()))
        throw std::runtime_error("A lesson's popup shows on " + _game.currentScreen());
    for (const auto* const popup : popups())
        ++_tally["over " + _game.currentScreen() + ": " + className(typeid(*popup))];
    if (lessons().isCurrentTutorialStarted())
        ++_tally["in lesson: " + lessons().getActiveTutorial()->id];
}

void Monkey::readNotifications() {
    for (const auto& name : _game.notifications())
        if (isAmong(name, SIGNS_OF_LIFE))
            _secondsAtAStandstill = 0;
        else if (name == TUTORIAL_FINISHED)
            ++_tally["lessons finished"];
    if (_game.countOf(ASKED_USER_ACTION) > 0 && _student.table.isAsked())
        _student.table.expectEnginesNumbers();
    // Without this the next inspection would count the same notifications again, and finishALesson
    // could not rely on finding exactly one.
    _game.clearNotifications();
}

void Monkey::checkForStall() {
    const std::string screen = _game.currentScreen();
    // These screens may wait for the user forever, so the clock does not run there.
    if (screen == ScreenNames::MAIN_MENU || screen == ScreenNames::UPSELL)
        _secondsAtAStandstill = 0;
    if (_secondsAtAStandstill < STALL_SECONDS)
        return;
    if (!waitsForTheUser())
        throw std::runtime_error("Nothing moves on " + screen + ", at step " +
                                 std::to_string(lessons().getCurrentStepNumber()));
    // Someone is being waited for, so another full 15 seconds may pass before the question is
    // asked again.
    _secondsAtAStandstill = 0;
}

void Monkey::checkProgressIsKept() {
    const std::size_t finished = lessons().proxyData()->completedTutorials.size();
    // The exchange stores the new count and gives the old one: 2 after 3 throws, while an equal or
    // higher count passes.
    if (finished < std::exchange(_finishedLessons, finished))
        throw std::runtime_error("A finished lesson has lost its tick");
}

// The way out

void Monkey::finishALesson() {
    _trail.emplace_back("finishing a lesson:");
    closePopups();
    // Each round takes one step and clears what it opened. The closing inspection also empties the
    // notifications, so the count below covers this lesson alone.
    for (int steps = 0; !lessons().isCurrentTutorialStarted(); ++steps) {
        if (steps == MAX_STEPS_TO_A_LESSON)
            throw std::runtime_error("No way leads from " + _game.currentScreen() + " to a lesson");
        stepTowardsALesson();
        closePopups();
    }

    // Kept as a copy, since the active lesson may be another one after playing.
    const std::string chapter = lessons().getActiveTutorial()->id;
    note(chapter + " from step " + std::to_string(lessons().getCurrentStepNumber()));
    _student.playToEnd();
    if (_game.countOf(TUTORIAL_FINISHED) != 1 || !lessons().getChapterFinished(chapter))
        throw std::runtime_error("The lesson has ended without counting");
    ++_tally["finished on request: " + chapter];
    _game.clearNotifications();
    // The signs of life were thrown away unread, so the clock is set back by hand.
    _secondsAtAStandstill = 0;
    inspect();
}

void Monkey::closePopups() {
    pass(SETTLING_SECONDS);
    for (int taps = 0; isCovered(); ++taps) {
        // isCovered has just found a popup, so the list is not empty.
        if (const DisplayObject* const top = popups().back(); taps == MAX_TAPS_TO_CLOSE_POPUPS)
            throw std::runtime_error("The " + className(typeid(*top)) + " does not close");
        // Agreeing to exit would be too easy a way out.
        touchAndLift(aim([](const auto& control) { return nameOf(control) != BasePopupMenu::YES_BUTTON_NAME; }));
        // Another control may have ended the game all the same.
        restartIfExited();
        pass(SETTLING_SECONDS);
        inspect();
    }
    inspect();
}

void Monkey::stepTowardsALesson() {
    // On other screens, or in a room with neither menu nor offer, nothing is tapped; the time that
    // closePopups lets pass is the step.
    const std::string screen = _game.currentScreen();
    if (screen == ScreenNames::MAIN_MENU) {
        // The bottom bar slides away for the options, and must be back however they were closed.
        if (!_game.canTouch(require(_game.find(MainMenuScreen::OPTIONS_SCREEN))))
            throw std::runtime_error("The options are out of reach");
        _game.tap(MainMenuScreen::START_GAME);
    } else if (screen == ScreenNames::UPSELL) {
        _game.tap(UpsellScene::BACK_BUTTON);
    } else if (chapterMenu() || LessonPlayer::isNextLessonOffered()) {
        _student.choose(pick(_random, TutorialId::ALL));
    }
}

} // namespace boxcar::test
