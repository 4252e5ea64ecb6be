/*
 * Plays the poker lessons through a simulated student and compares the bubbles, stacks,
 * notifications and stored progress they leave with expected values. SCRIPTED has one row per
 * scripted chapter, and tests pick rows by index as well as by name, so its order matters. A
 * typical test chooses a chapter, plays to a named bubble or to the end, and then inspects the
 * screen and the tutorial state. Callbacks on the student and the game collect what passes in
 * between, and clearNotifications() marks where a new count begins. The all-in and real-deal tests
 * build their own LessonGame, because they need a certain language or seed.
 */
#include "CardWords.hpp"
#include "LessonGame.hpp"
#include "api/main/APIManager.hpp"
#include "game/StatusInfo.hpp"
#include "game/pokergame/PokerGameMessageData.hpp"
#include "game/pokergame/PokerGameProxy.hpp"
#include "game/pokergame/ai/PokerRoundCompleteDataVO.hpp"
#include "game/view/med/ControlledTriggerList.hpp"
#include "game/view/med/StopTutorialButtonMed.hpp"
#include "game/view/med/screen/pokergamescreen/PokerCardMed.hpp"
#include "game/view/ui/TutorialNextButtonOffer.hpp"
#include "game/view/ui/screen/mainmenu/MainMenuScreen.hpp"
#include "game/view/ui/screen/roompoker/PokerRoomMenu.hpp"
#include "game/view/ui/screen/roompoker/element/BetControl.hpp"
#include "game/view/ui/screen/roompoker/element/PlayerMoodText.hpp"
#include "game/view/ui/screen/roompoker/element/PokerCard.hpp"
#include "game/view/ui/screen/roompoker/element/PokerGameEndMessage.hpp"
#include "game/view/ui/screen/roompoker/popup/HandInfo.hpp"
#include "game/view/ui/screen/splash/UpsellScreen.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Texture.hpp"
#include "platform/text/Unicode.hpp"

#include <numeric>
#include <ranges>

namespace boxcar::test {
namespace {

using namespace TutorialId;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using Move = LessonPlayer::Move;
namespace Tags = ControlledTriggerList;

// The user's seat. It also indexes the vectors of stacks(), so USER picks 76 out of {176, 176, 76,
// 192, 280}.
constexpr int USER = 2;

// What one run of a scripted chapter has to produce. In every row the stacks add up to 900, which
// AnyBetFinishesTheLessonAndWinsIt relies on for other bets.
struct Outcome {
    std::string_view chapter;
    // Length of the chapter's step list, not of its bubbles: BASICS has 55 steps but shows only 22
    // bubbles.
    std::size_t steps;
    // Names in the order they appear, which is not numeric: 1.22 comes straight after 1.07.
    std::vector<std::string> bubbles;
    /// With the slider untouched.
    std::vector<Chips> stacks;
};

// clang-format off
const Outcome SCRIPTED[] = {
    {BASICS, 55, {"1.01", "1.02", "1.03", "1.04", "1.05", "1.06", "1.07", "1.22", "1.09", "1.10", "1.11", "1.23", "1.12",
                  "1.13", "1.14", "1.15", "1.24", "1.18", "1.19", "1.20", "1.25", "1.21"}, {176, 176, 76, 192, 280}},
    {CARD_COMBINATIONS, 39, {"2.01", "2.02", "2.03", "2.04", "2.05", "2.06", "2.07", "2.08", "2.09", "2.10", "2.12",
                             "2.14", "2.13"}, {192, 184, 148, 192, 184}},
    {TACTICS, 48, {"3.01", "3.02", "3.03", "3.04", "3.14", "3.05", "3.06", "3.07", "3.08", "3.15", "3.09", "3.10",
                   "3.11", "3.16", "3.12", "3.13", "3.17"}, {168, 184, 204, 176, 168}},
    {BLUFF, 21, {"4.01", "4.05", "4.02", "4.03"}, {192, 192, 140, 192, 184}},
};
// clang-format on

class Lessons : public testing::Test, protected LessonGame {
protected:
    // Drops the seat keys and keeps the order of the entries. An index equals a seat only while
    // the entries come sorted by seat, from 0 and without gaps.
    std::vector<Chips> stacks() const {
        std::vector<Chips> bySeat;
        for (const auto& [seat, chips] : student.table.stacks())
            bySeat.push_back(chips);
        return bySeat;
    }

    // Plays on from wherever the student is, so the chapter has to be chosen or reached through
    // next() beforehand. It returns with the chapter ended and the student still at its end, which
    // lets callers look at the offer.
    void playAndExpect(const Outcome& expected) {
        SCOPED_TRACE(expected.chapter);
        std::vector<std::string> read;
        student.onBubble = [&](const LessonPlayer::Bubble& bubble) { read.push_back(bubble.name); };
        student.playToEnd();
        // The callback holds a reference to the local list, so it must be gone before this method
        // returns.
        student.onBubble = nullptr;
        EXPECT_EQ(read, expected.bubbles);
        EXPECT_EQ(stacks(), expected.stacks);
        EXPECT_EQ(tutorials().getTutorial(expected.chapter)->steps.size(), expected.steps);
        EXPECT_TRUE(tutorials().getChapterFinished(expected.chapter));
    }

    // Lists the chapters whose tile contains an image with the "check" texture, in the order of
    // ALL. A tile with two such images would be listed twice and fail the ElementsAre checks. The
    // tiles have to exist by then, since find() is dereferenced as soon as one check image turns
    // up.
    std::vector<std::string_view> tickedTiles() const {
        std::vector<std::string_view> ticked;
        for (const auto chapter : ALL)
            for (const auto& image : findAll<Image>())
                if (image->texture()->name() == "check" && dynamic_cast<Sprite&>(*find(chapter)).contains(image.get()))
                    ticked.push_back(chapter);
        return ticked;
    }

    // Expects the game to be on its way to the main menu already, after leaving a table or
    // skipping the splash. The sign-in offer is declined before the table is entered.
    void backToTheTable() {
        waitForScreen(ScreenNames::MAIN_MENU);
        declineSignIn();
        student.enterTable();
    }
};

// Only the first chapter is started by hand; the later ones are reached through next(), which
// proves the chain from each lesson to the following one.
TEST_F(Lessons, EachLeadsToTheNextAndTheLastEndsAfterThreeHands) {
    // The tiles say the same, but only the button at the bottom has it for its label.
    const auto buttons = findAll<Button>();
    tap(**std::ranges::find(buttons, "LEARN", &Button::label));
    // The counter builds the text key and grows with each row: the first row looks for
    // Txt_HelpChap1RepeatText, the fourth for Txt_HelpChap4RepeatText.
    for (int chapter = 1; const auto& outcome : SCRIPTED) {
        playAndExpect(outcome);
        // The offer tells how this chapter's hand ended.
        EXPECT_TRUE(shows(translate("Txt_HelpChap" + std::to_string(chapter++) + "RepeatText")));
        // Cleared before moving on, so that after the loop the counts belong to the last chapter
        // alone.
        clearNotifications();
        student.next();
    }
    // The fourth next() led into the real deal, which has no row in SCRIPTED and is therefore
    // checked by its counts.
    student.playToEnd();
    // The deal is random: a user who calls everything may be out before the third hand.
    if (!proxy<PokerGameProxy>().checkUserIsBusted()) {
        EXPECT_EQ(countOf(ROUND_COMPLETED), 3);
    }
    // The last chapter has no successor to offer; it ends on the upsell screen instead.
    EXPECT_EQ(countOf(ASK_FOR_ANOTHER_TUTORIAL_SUBJECT), 0);
    EXPECT_THAT(completed(), ElementsAreArray(ALL));
    EXPECT_FALSE(tutorials().hasNextTutorial());
    waitForScreen(ScreenNames::UPSELL);
}

// The parameter is an index into SCRIPTED.
class SingleLesson : public Lessons, public testing::WithParamInterface<int> {};

TEST_P(SingleLesson, PlaysTheSameTwiceAndKeepsItsTickAfterARestart) {
    const Outcome& outcome = SCRIPTED[GetParam()];
    EXPECT_THAT(tickedTiles(), IsEmpty());
    for (int round = 0; round < 2; ++round) {
        student.choose(outcome.chapter);
        playAndExpect(outcome);
    }
    // Two runs must still leave a single entry for the chapter.
    EXPECT_THAT(completed(), ElementsAre(outcome.chapter));

    restart();
    skipSplash();
    backToTheTable();
    EXPECT_THAT(tickedTiles(), ElementsAre(outcome.chapter));
}

// Range excludes its end, so this gives 0 to 3, one for each row of SCRIPTED. A new row needs a
// higher end, or it is not run here.
INSTANTIATE_TEST_SUITE_P(Scripted, SingleLesson, testing::Range(0, 4));

// Covers the bets that SCRIPTED does not describe. The first row, BASICS, is left out by
// subspan(1).
TEST_F(Lessons, AnyBetFinishesTheLessonAndWinsIt) {
    for (const auto bet : {Move::MIDDLE_BET, Move::ALL_IN})
        for (const auto& outcome : std::span(SCRIPTED).subspan(1)) {
            SCOPED_TRACE(std::string(outcome.chapter) + (bet == Move::ALL_IN ? ", all in" : ", middle"));
            student.bet = bet;
            student.choose(outcome.chapter);
            // Clears after choosing, so that the single TUTORIAL_FINISHED expected below can only
            // come from this run.
            clearNotifications();
            std::vector<std::string> read;
            student.onBubble = [&](const LessonPlayer::Bubble& bubble) { read.push_back(bubble.name); };
            student.playToEnd();

            const auto chips = stacks();
            auto bubbles = outcome.bubbles;
            // All in on the turn, the user has nothing left to bet on the river, and is not asked to.
            if (outcome.chapter == TACTICS && bet == Move::ALL_IN) {
                // Tactics then shows 15 bubbles instead of 17.
                std::erase(bubbles, "3.11");
                std::erase(bubbles, "3.16");
            }
            EXPECT_EQ(read, bubbles);
            EXPECT_EQ(countOf(TUTORIAL_FINISHED), 1);
            // Chips only move between seats. The smallest-bet result of tactics, 168 + 184 + 204 +
            // 176 + 168, gives the same 900.
            EXPECT_EQ(std::reduce(chips.begin(), chips.end()), 900);
            // A higher bet must never win less than the untouched slider does. Equality is allowed
            // except in tactics, where the user must end with more than 204.
            EXPECT_GE(chips.at(USER), outcome.stacks[USER]);
            if (outcome.chapter == TACTICS) {
                EXPECT_GT(chips.at(USER), outcome.stacks[USER]);
            }
        }
}

TEST_F(Lessons, EveryEndingSendsItsMessageOnceAndShowsItOnce) {
    // A scripted lesson ends on the offer of the next, the last lesson on the message that the game is over.
    const auto shown = [this](bool offer) {
        // Only objects on the stage count, so one that still exists after being removed from view
        // is not taken for a second message.
        if (offer)
            return std::ranges::count_if(findAll<TutorialNextButtonOffer>(),
                                         [](const auto& each) { return each->stage(); });
        return std::ranges::count_if(findAll<PokerGameEndMessage>(), [](const auto& each) { return each->stage(); });
    };
    int messages = 0;
    onNotification = [&](const Notification& note) {
        // Adds 1 or 0, since && binds tighter than +=. The name is tested first because the body
        // is read as PokerGameMessageData only for that notification.
        messages += note.name == SHOW_POKER_GAME_MESSAGE &&
                    note.body.as<PokerGameMessageData>().message == translate("completeTutorialMessage");
    };
    for (const auto chapter : ALL) {
        SCOPED_TRACE(chapter);
        const bool offers = chapter != REAL_DEAL;
        messages = 0;
        clearNotifications();
        student.choose(chapter);
        student.playToEnd();
        // Gives a second copy of the message time to show up before counting.
        wait(1);
        EXPECT_EQ(offers ? countOf(ASK_FOR_ANOTHER_TUTORIAL_SUBJECT) : messages, 1);
        EXPECT_EQ(shown(offers), 1);
        if (offers) {
            // Leaves after an offer so that the next chapter starts from a fresh visit to the
            // table.
            student.table.leaveTable();
            backToTheTable();
        }
    }
}

/// Whether the card at that seat shows its face on the table.
bool isFaceUp(int seat, int order) {
    // The mediator is looked up by a name made of the prefix and the slot of seat and order.
    // Callers pass 1 and 2 as the order.
    const auto name = std::string(PokerCardMed::NAME_PREFIX) + PokerCardMed::slotOf(seat, order);
    const auto card = mediator<PokerCardMed>(name).cardDisplay();
    // A card that is off the stage or hidden counts as not face up, even if it is not closed.
    return card->stage() && card->isVisible() && !card->cardClosed();
}

/// All in on the turn of the tactics lesson, the betting ends there: every opponent still in calls and shows down,
/// and the user, who has nothing left in front, takes a pot of 416.
class AllInTactics : public testing::TestWithParam<std::string> {};

// Plays tactics twice in each language, first with the slider untouched and then all in, because
// the bubbles and the final offer have to differ between the two paths.
TEST_P(AllInTactics, TheBubblesTheOfferAndTheCaptionsTellThatPath) {
    const CardWords& words = CARD_WORDS.at(languageOf(GetParam()));
    // Reads the bubble on screen and dereferences it, so it may be called only while one is shown.
    const auto offer = [] { return LessonPlayer::shownBubble()->params().message; };
    {
        // The inner block destroys this game before the second one is created.
        LessonGame mainPath({.languages = {GetParam()}});
        std::set<CardType> suits;
        mainPath.student.onBubble = [&](const LessonPlayer::Bubble& bubble) {
            if (bubble.name == "3.09")
                suits = namedIn(bubble.view.params().message, words, {}).suits;
        };
        mainPath.student.choose(TACTICS);
        mainPath.student.playToEnd();
        // The words find the flush's suit where the river brings it.
        EXPECT_THAT(suits, ElementsAre(CardType::SPADES));
        // On the main path the straight folds on the river, so the offer must not speak of it.
        // Both sides are lowercased, as the word may be capitalised differently within a sentence.
        EXPECT_THAT(toLowerCase(offer()), testing::Not(testing::HasSubstr(toLowerCase(translate("Straight")))));
    }
    LessonGame game({.languages = {GetParam()}});
    game.student.bet = Move::ALL_IN;
    std::map<int, PokerPlayerStates> moods;
    game.onNotification = [&](const Notification& note) {
        if (note.name == ROUND_COMPLETED)
            moods = note.body.as<PokerRoundCompleteDataVO>().seatStates;
    };
    // Stays empty if bubble 3.12 never appears. That keeps a bubble that was not shown apart from
    // one that names no suit, which is the result expected here.
    std::optional<Named> hardToFold;
    game.student.onBubble = [&](const LessonPlayer::Bubble& bubble) {
        if (bubble.name == "3.12")
            hardToFold = namedIn(bubble.view.params().message, words, {});
    };
    game.student.choose(TACTICS);
    game.student.playTo("3.13");
    // Nobody bet with three spades on the board: the betting ended on the turn.
    ASSERT_TRUE(hardToFold);
    EXPECT_THAT(hardToFold->suits, IsEmpty());
    // Closes 3.13, which lets the hand run on to its result.
    game.tap(TutorialPopup::OK_BUTTON);
    // The captions stand for 1.5 s from the result.
    int bullies = 0;
    // Looks every 0.1 s for at most 3 s, well beyond the 1.5 s of a caption, and stops early once
    // the next lesson is offered.
    for (double waited = 0; waited < 3 && !LessonPlayer::isNextLessonOffered(); waited += 0.1) {
        game.wait(0.1);
        for (const auto& mood : game.findAll<PlayerMoodText>()) {
            if (!mood->stage() || mood->getState() != PokerPlayerStates::BIG_STACK_BULLY)
                continue;
            ++bullies;
            const auto shown = game.student.table.stacks();
            // Names the seat and its chips if a caption does appear; the check after the loop then
            // fails as well, since it allows none.
            EXPECT_EQ(shown.at(mood->seatId()), std::ranges::max(shown | std::views::values))
                << "a big stack over seat " << mood->seatId() << ", whose box shows " << shown.at(mood->seatId());
        }
    }
    // The engine counts the pot already won: the user's stack is big by then, but the user's box still shows none.
    ASSERT_TRUE(moods.contains(USER));
    // The round's data does call the user a big stack, so the zero captions below come from the
    // display and not from missing data.
    EXPECT_EQ(moods.at(USER), PokerPlayerStates::BIG_STACK_BULLY);
    EXPECT_EQ(bullies, 0);

    // The showdown is told over every hand that the flush beat: here also the straight of the seat that folds on the
    // main path's river.
    ASSERT_TRUE(LessonPlayer::shownBubble());
    EXPECT_EQ(LessonPlayer::shownBubble()->params().message, translate("Txt_HelpChap3Text17"));
    // Seat 3 holds the straight that the bubble speaks of, so both its cards have to be open.
    for (const int order : {1, 2})
        EXPECT_TRUE(isFaceUp(3, order));
    game.student.playToEnd();
    const std::string ending = offer();
    EXPECT_EQ(ending, translate("Txt_HelpChap3RepeatTextAllIn"));
    EXPECT_TRUE(game.shows(ending));
}

/// A check that finds cards by their words is as good as its words: every language has them for every card.
TEST(LessonWords, EveryLanguageNamesEveryCard) {
    for (const auto& [language, words] : CARD_WORDS) {
        SCOPED_TRACE(language);
        // Only these four ranks are checked. A language passes either by using the rank letters or
        // by having a word for each of the four.
        for (const int rank : {J, Q, K, A}) {
            EXPECT_TRUE(words.rankLetters || words.ranks.contains(rank)) << "no word for rank " << rank;
        }
        EXPECT_EQ(words.suits.size(), 4U);
    }
}

INSTANTIATE_TEST_SUITE_P(, AllInTactics,
                         testing::Values("en-GB", "zh-CN", "id-ID", "th-TH", "ru-RU", "ms-MY", "es-MX", "it-IT",
                                         "de-AT", "fr-FR", "nl-BE", "pt-BR", "ja-JP", "en-US"),
                         [](const auto& row) {
                             auto name = row.param;
                             // GoogleTest does not accept hyphens in parameter names, so "en-GB"
                             // becomes "enGB".
                             std::erase(name, '-');
                             return name;
                         });

TEST_F(Lessons, TheyRunAtTheFastestSpeedToo) {
    student.choose(TACTICS);
    // Each tap goes to the button by its current label: x1 turns into x2, and the second tap leads
    // on to x3. Bubbles and stacks must match the normal speed.
    tap("x1");
    tap("x2");
    playAndExpect(SCRIPTED[2]);
}

TEST_F(Lessons, TheShowdownIsToldOverTheHandsShownAtEverySpeed) {
    // The plain pass comes first, since the second one expects to find the speed button still
    // labelled x1.
    for (const bool fastest : {false, true}) {
        SCOPED_TRACE(fastest ? "x3" : "x1");
        student.choose(TACTICS);
        if (fastest) {
            tap("x1");
            tap("x2");
        }
        student.playTo("3.17");
        // However quick the table, the three jacks it names stay up while it stands.
        wait(10);
        ASSERT_TRUE(LessonPlayer::shownBubble());
        EXPECT_EQ(LessonPlayer::shownBubble()->params().message, translate("Txt_HelpChap3Text17"));
        for (const int order : {1, 2})
            EXPECT_TRUE(isFaceUp(0, order));
        student.playToEnd();
        EXPECT_TRUE(LessonPlayer::isNextLessonOffered());
    }
}

// Each move gets its own deal, from seed 1 for FOLD to seed 4 for ALL_IN, and is repeated whenever
// the user may choose freely.
TEST(RealDeal, EndsAndCountsWhateverTheUserDoes) {
    std::uint64_t seed = 0;
    for (const auto move : {Move::FOLD, Move::FOLD_AND_SKIP, Move::SMALLEST_BET, Move::ALL_IN}) {
        LessonGame game({.seed = ++seed});
        // As if it had been played before.
        StatusInfo::instance().TUTORIAL_ROUNDS_PLAYED = 2;
        game.student.freePlay = [move] { return move; };
        game.student.choose(REAL_DEAL);
        game.student.playToEnd();
        EXPECT_THAT(game.completed(), ElementsAre(REAL_DEAL)) << seed;
        // A user who is out of chips ends the lesson early. Otherwise three hands are due despite
        // the 2 set above, so an old count must not shorten a new run.
        if (!proxy<PokerGameProxy>().checkUserIsBusted()) {
            EXPECT_EQ(game.countOf(ROUND_COMPLETED), 3) << seed;
        }
    }
}

TEST(RealDeal, LostAllInOnTheFirstHandEndsOnAMessageThatFitsABust) {
    // The loop has no end condition; the assertion below stops it after seed 39.
    for (std::uint64_t seed = 1;; ++seed) {
        ASSERT_LT(seed, 40U) << "no deal lost all in";
        LessonGame game({.seed = seed});
        game.student.freePlay = [] { return Move::ALL_IN; };
        std::vector<std::string> messages;
        game.onNotification = [&](const Notification& note) {
            if (note.name == SHOW_POKER_GAME_MESSAGE)
                messages.push_back(note.body.as<PokerGameMessageData>().message);
        };
        game.student.choose(REAL_DEAL);
        game.student.playToEnd();
        // Skips deals where the user survived, or went bust only in a later hand.
        if (!proxy<PokerGameProxy>().checkUserIsBusted() || game.countOf(ROUND_COMPLETED) != 1)
            continue;
        SCOPED_TRACE(seed);
        game.saveScreenshot("real-deal-busted");
        // The one finish message, the same after a win, is the last word.
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages.back(), translate("completeTutorialMessage"));
        EXPECT_TRUE(game.shows(toUpperCase(translate("completeTutorialMessage"))));
        EXPECT_THAT(game.completed(), ElementsAre(REAL_DEAL));
        return;
    }
}

TEST_F(Lessons, TheSeatsNameEachMoveAsTheBubblesDo) {
    struct Moment {
        std::string_view chapter, bubble;
        int seat;
        // A translation key. The caption is compared with its translation in upper case.
        std::string_view word;
    };
    // The scripts open the flop and the turn with "raise", and the real deal with a check that owes the big blind.
    for (const auto& [chapter, bubble, seat, word] : {Moment{BASICS, "1.18", 4, "pokerTermBet"},
                                                      {CARD_COMBINATIONS, "2.04", 1, "pokerTermBet"},
                                                      {TACTICS, "3.05", 4, "pokerTermBet"},
                                                      {BLUFF, "4.02", 4, "pokerTermBet"},
                                                      {REAL_DEAL, "5.01", 1, "pokerTermCall"}}) {
        SCOPED_TRACE(bubble);
        student.choose(chapter);
        student.playTo(bubble);
        EXPECT_EQ(student.table.caption(seat), toUpperCase(translate(word)));
        student.table.leaveTable();
        backToTheTable();
    }
}

// At 1.07 only the call is open, at 1.11 only the raise among the moves; looking at the overview
// or the hand info stays possible.
TEST_F(Lessons, OnlyTheTaughtControlWorks) {
    student.choose(BASICS);
    student.playTo("1.07");
    // Read before the turn: the control bar shows once it is closed.
    tap(TutorialPopup::OK_BUTTON);
    // The button may not exist yet or may still be locked, so both are awaited before it is used.
    waitUntil([&] { return find(Tags::CALL) && canTouch(*find(Tags::CALL)); }, "the user's turn");
    const Chips amount = find<BetControl>()->amount();
    clearNotifications();
    // Touches the places of the locked buttons directly. Neither these nor the slider may send an
    // action or change the amount.
    for (const auto tag : {Tags::FOLD, Tags::FOLD_SKIP, Tags::RAISE})
        tapAt(find(tag)->stageBounds().center());
    student.table.slideTo(1);
    wait(1);
    EXPECT_EQ(countOf(PROCESS_USER_ACTION), 0);
    EXPECT_EQ(find<BetControl>()->amount(), amount);

    student.playTo("1.11");
    tap(TutorialPopup::OK_BUTTON);
    waitUntil([&] { return find(Tags::RAISE) && canTouch(*find(Tags::RAISE)); }, "the user's turn");
    EXPECT_FALSE(canTouch(*find(Tags::CALL)));
    EXPECT_FALSE(canTouch(*find(Tags::BET_SCROLLER)));
    EXPECT_TRUE(canTouch(*find(Tags::OVERVIEW)));
    tap(Tags::HAND_INFO);
    EXPECT_TRUE(find<HandInfo>());
}

TEST_F(Lessons, ALessonThatIsLeftDoesNotCountAndAnotherStartsClean) {
    // Under a bubble that waits, on the user's turn, and while an opponent is thinking.
    for (const auto& [bubble, thenCall] : {std::pair{"1.04", false}, {"1.07", false}, {"1.07", true}}) {
        student.choose(BASICS);
        student.playTo(bubble);
        // 1.07 is read before the user's turn.
        if (std::string_view(bubble) == "1.07")
            tap(TutorialPopup::OK_BUTTON);
        if (thenCall)
            student.table.play(Move::CALL);
        student.table.leaveTable();
        waitForScreen(ScreenNames::MAIN_MENU);
        EXPECT_FALSE(LessonPlayer::shownBubble());
        // -1 is the step number when no lesson is running.
        EXPECT_EQ(tutorials().getCurrentStepNumber(), -1);
        backToTheTable();
    }
    EXPECT_THAT(completed(), IsEmpty());
    // After three abandoned runs, a full lesson must still give exactly its scripted result.
    student.choose(BLUFF);
    playAndExpect(SCRIPTED[3]);
}

TEST_F(Lessons, ABoardPointerClosesOnAnyTouchAndTheOthersWaitForTheirButton) {
    // A spot outside the bubbles: touching it closes 1.09, while touching the panel of 1.09 does
    // not.
    const Point rail{5, 200};
    student.choose(BASICS);
    student.playTo("1.01");
    tapAt(rail);
    // Results that belong to other steps.
    sendNotification(TUTORIAL_TRIGGER);
    // Neither signal may advance the lesson, so the first bubble has to be still there.
    sendNotification(PENDING_NEXT_PLAYER_DECISION);
    EXPECT_TRUE(shows(translate("Txt_HelpChap1Text1")));

    student.playTo("1.09");
    tapAt(LessonPlayer::shownBubble()->panelBounds().center());
    EXPECT_TRUE(LessonPlayer::shownBubble());
    tapAt(rail);
    EXPECT_FALSE(LessonPlayer::shownBubble());

    student.playToEnd();
    // The offer, too, must survive a touch beside it.
    tapAt(rail);
    EXPECT_TRUE(LessonPlayer::isNextLessonOffered());
}

TEST_F(Lessons, ALessonGoesOnAfterTheOptionsAndTheBackground) {
    student.choose(BLUFF);
    student.playTo("4.01");
    tap(MenuAbstract::MENU_BUTTON_NAME);
    wait(0.5);
    tap(PokerRoomMenu::OPTIONS_TAP);
    tap(BasePopupMenu::CLOSE_BUTTON_NAME);
    student.playTo("4.02");
    // Time passes while the game is inactive. The final stacks must equal those of an
    // uninterrupted run.
    runtime().setActive(false);
    wait(1);
    runtime().setActive(true);
    student.playToEnd();
    EXPECT_EQ(stacks(), SCRIPTED[3].stacks);
    EXPECT_THAT(completed(), ElementsAre(BLUFF));
}

TEST_F(Lessons, AFinishedLessonUnlocksItsAchievementForGood) {
    sendNotification(LOGIN_GOOGLE_GAMES);
    student.choose(BLUFF);
    student.playToEnd();
    APIManager::instance().reportAction(APIActionList::SHOW_ACHIEVEMENTS_GP);
    wait(0.1);
    // Exactly one, so finishing BLUFF must not unlock the achievements of other lessons.
    EXPECT_EQ(std::ranges::count(visibleTexts(), translate("desktop_unlocked")), 1);

    // The next run signs in by itself.
    restart();
    // No login notification is sent this time, yet the unlocked achievement has to be listed
    // again.
    toMainMenu();
    wait(1);
    tap(MainMenuScreen::ACHIEVEMENTS);
    EXPECT_EQ(std::ranges::count(visibleTexts(), translate("desktop_unlocked")), 1);
    EXPECT_TRUE(shows("1 / 5"));
}

TEST_F(Lessons, TheMenuAndTheStopButtonLeadAwayFromTheTable) {
    tap(translate("playPoker"));
    waitForScreen(ScreenNames::UPSELL);
    // Going to play poker from the lesson table must not leave a tutorial active, and neither must
    // closing the room's menu below.
    EXPECT_FALSE(tutorials().getActiveTutorial());
    tap(UpsellScene::BACK_BUTTON);
    waitForScreen(ScreenNames::POKER_ROOM);

    tap(BasePopupMenu::CLOSE_BUTTON_NAME);
    EXPECT_FALSE(tutorials().getActiveTutorial());
    backToTheTable();

    student.choose(TACTICS);
    student.playTo("3.01");
    EXPECT_FALSE(shows(translate("tutorialStopTutorial")));
    // The stop button stays hidden until its mediator opens it, as the check before shows.
    mediator<StopTutorialButtonMed>().open();
    tap(translate("tutorialStopTutorial"));
    waitForScreen(ScreenNames::MAIN_MENU);
    EXPECT_FALSE(tutorials().getActiveTutorial());
    EXPECT_FALSE(shows(translate("tutorialStopTutorial")));
}

} // namespace
} // namespace boxcar::test
