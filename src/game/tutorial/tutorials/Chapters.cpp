#include "game/tutorial/tutorials/Chapters.hpp"

#include "game/tutorial/util/TutorialDataUtil.hpp"
#include "game/view/med/ControlledTriggerList.hpp"

#include <algorithm>
#include <iterator>

namespace boxcar {
namespace {

using namespace TutorialDataUtil;
using enum CardType;
using enum DecisionType;
using enum ArrowDirection;

constexpr int JACK = CardDataVO::JACK, QUEEN = CardDataVO::QUEEN, KING = CardDataVO::KING, ACE = CardDataVO::ACE;

constexpr std::string_view CALL_BUTTON = ControlledTriggerList::CALL;
constexpr std::string_view RAISE_BUTTON = ControlledTriggerList::RAISE;
constexpr std::string_view ALL_BUTTONS;
constexpr bool WITH_SLIDER = true;
/// The top of the chips in front of seat 4.
constexpr Point BETTOR_ON_THE_RIGHT{492, 284};
/// The left edge of the dealer button when seat 3 deals.
constexpr Point DISC_FROM_THE_LEFT{494, 367};

} // namespace

// clang-format off

namespace {

using Steps = SharedList<TutorialStepDataVO>;

// The deal, the button, the blinds and the user's first call.
Steps basicsBeforeTheFlop(ChapterKeys say) {
    return {
        startHand(),
        openPopupStep(say(1)),
        openPopupStep(say(2)),
        openPopupStep(say(3)),
        // From the left, below the pot: from above or the right the bubble would lie on the seats beside the disc, and
        // from below it finds no room over its buttons.
        openPopupStepWithPoint(say(4), DISC_FROM_THE_LEFT, ARROW_RIGHT),
        // At the disc that it counts from, as the bubble before: at the bottom the bubble would lie on the disc.
        openPopupStepWithPoint(say(5), DISC_FROM_THE_LEFT, ARROW_RIGHT),
        // From beside the hat: from below, the bubble would lie on the cards that it calls yours.
        openPopupStepWithPoint(say(6), {440, 60}, ARROW_LEFT),
        // It calls the user's cards weak while every hand lies face up.
        explainMoveStep(say(7)),
        pointToCallButton(say.instruction(22)),
        pokerHudDisable(CALL_BUTTON),
        closeCurrentTutorialPopup(),
        npcDesicion(3, CALL),
        npcDesicion(4, CALL),
        npcDesicion(0, CALL, 2),
        npcDesicion(1, CHECK),
    };
}

// A pair of sevens leads: the user bets, and one seat folds.
Steps basicsOnTheFlop(ChapterKeys say) {
    return {
        dealerState(), // flop
        pointTableCards(say(9), 3),
        npcDesicion(0, CHECK),
        npcDesicion(1, CHECK),
        pointTableCards(say(10), 3),
        // The user's pair leads the face-up hands.
        explainMoveStep(say(11)),
        pointToBetButton(say.instruction(23)),
        pokerHudDisable(RAISE_BUTTON),
        closeCurrentTutorialPopup(),
        npcDesicion(3, FOLD),
        // Without an arrow: beside the folding seat, the bubble would lie on its chips or on the user's cards.
        openPopupStep(say(12)),
        npcDesicion(4, CALL),
        npcDesicion(0, CALL),
        npcDesicion(1, CALL),
    };
}

// The tens go ahead: the user checks, then calls a bet.
Steps basicsOnTheTurn(ChapterKeys say) {
    return {
        dealerState(), // turn
        openPopupStep(say(13)),
        pointTableCards(say(14), 4),
        npcDesicion(0, CHECK),
        npcDesicion(1, CHECK),
        // Nobody has bet, and every seat's hand lies face up.
        explainMoveStep(say(15)),
        pointToCallButton(say.instruction(24)),
        pokerHudDisable(CALL_BUTTON),
        closeCurrentTutorialPopup(),
        npcDesicion(4, RAISE),
        npcDesicion(0, CALL),
        npcDesicion(1, CALL),
        // Over the call button the bubble would hide the bettor, who sits right of the pot.
        pointAtBetToCall(say(18), BETTOR_ON_THE_RIGHT),
        pokerHudDisable(CALL_BUTTON),
        closeCurrentTutorialPopup(),
    };
}

// Nobody bets, and the showdown ends the lesson.
Steps basicsOnTheRiver(ChapterKeys say) {
    return {
        dealerState(), // river
        pointTableCards(say(19), 5),
        npcDesicion(0, CHECK),
        npcDesicion(1, CHECK),
        // A pair of sevens is weak against the face-up hands.
        explainMoveStep(say(20)),
        pointToCallButton(say.instruction(25)),
        pokerHudDisable(CALL_BUTTON),
        closeCurrentTutorialPopup(),
        npcDesicion(4, CHECK),
        openPopupStep(say(21)),

        dealerState(), // payout
    };
}

} // namespace

BasicsTutorial::BasicsTutorial() {
    constexpr ChapterKeys say{1};
    starter = NotificationList::TUTORIAL_TRIGGER;
    dealerId = 3;
    cardsOpen = true;
    fixedCards = {
        .playerCards = {
            getCards(8, SPADES, 2, CLUBS),
            getCards(9, HEARTS, KING, CLUBS),
            getCards(7, DIAMONDS, 4, SPADES),
            getCards(2, DIAMONDS, 5, HEARTS),
            getCards(10, CLUBS, KING, HEARTS),
        },
        .tableCards = {
            getCard(JACK, CLUBS), getCard(7, HEARTS), getCard(3, DIAMONDS),
            getCard(10, SPADES),
            getCard(ACE, DIAMONDS),
        },
    };
    for (auto* street : {&basicsBeforeTheFlop, &basicsOnTheFlop, &basicsOnTheTurn, &basicsOnTheRiver})
        std::ranges::move(street(say), std::back_inserter(steps));
}

CardCombinationsTutorial::CardCombinationsTutorial() {
    constexpr ChapterKeys say{2};
    starter = NotificationList::TUTORIAL_TRIGGER;
    dealerId = 4;
    cardsOpen = true;
    fixedCards = {
        .playerCards = {
            getCards(10, SPADES, 2, DIAMONDS),
            getCards(KING, SPADES, JACK, HEARTS),
            getCards(6, CLUBS, 7, SPADES),
            getCards(JACK, CLUBS, 9, HEARTS),
            getCards(9, SPADES, 10, CLUBS),
        },
        .tableCards = {
            getCard(3, DIAMONDS), getCard(5, CLUBS), getCard(KING, HEARTS),
            getCard(8, DIAMONDS),
            getCard(4, HEARTS),
        },
    };
    steps = {
        startHand(),
        openPopupStep(say(1)),
        pointHandInfo(say(2)),
        npcDesicion(3, CALL),
        npcDesicion(4, CALL),
        npcDesicion(0, CALL),
        npcDesicion(1, CALL),
        pointToCallButton(say(3)),
        pokerHudDisable(CALL_BUTTON),
        closeCurrentTutorialPopup(),

        dealerState(), // flop
        npcDesicion(1, RAISE),
        // Without an arrow: beside the bettor, the bubble would lie on the user's cards or on the bettor's own.
        openPopupStep(say(4)),
        pointTableCards(say(5), 3),
        pointToCallButton(say(6)),
        pokerHudDisable(CALL_BUTTON),
        closeCurrentTutorialPopup(),
        npcDesicion(3, FOLD),
        npcDesicion(4, CALL),
        npcDesicion(0, FOLD),

        dealerState(), // turn
        openPopupStep(say(7)),
        npcDesicion(1, CHECK),
        pointToCallButton(say(8)),
        pokerHudDisable(CALL_BUTTON),
        closeCurrentTutorialPopup(),
        npcDesicion(4, CHECK),

        dealerState(), // river
        pointTableCards(say(9), 5),
        // Without an arrow: beside the ranking's tab the bubble would lie on the 6 and 7 that it counts, from the left
        // of the board on the king it names at seat 1, and from below its arrow on the pot's amount.
        openPopupStep(say(10)),
        npcDesicion(1, CHECK),
        // Nothing beats the user's straight, among the face-up hands.
        explainMoveStep(say(12)),
        pointToBetBar(say.instruction(14)),
        pokerHudDisable(RAISE_BUTTON, WITH_SLIDER),
        closeCurrentTutorialPopup(),
        npcDesicion(4, FOLD),
        npcDesicion(1, FOLD),
        openPopupStep(say(13)),

        dealerState(), // payout
    };
}

TacticTutorial::TacticTutorial() {
    constexpr ChapterKeys say{3};
    starter = NotificationList::TUTORIAL_TRIGGER;
    dealerId = 0;
    fixedCards = {
        .playerCards = {
            getCards(JACK, CLUBS, JACK, DIAMONDS),
            getCards(2, SPADES, 3, HEARTS),
            getCards(QUEEN, SPADES, 8, SPADES),
            getCards(4, CLUBS, 2, HEARTS),
            getCards(9, DIAMONDS, ACE, HEARTS),
        },
        .tableCards = {
            getCard(3, SPADES), getCard(ACE, CLUBS), getCard(10, CLUBS),
            getCard(JACK, SPADES),
            getCard(5, SPADES),
        },
    };
    steps = {
        startHand(),
        openPopupStep(say(1)),
        // Without an arrow: the disc was taught in the first lesson, and in the corner there is no room beside it for a
        // bubble of twelve Han or kana characters to a line; from below, the bubble would lie on the pot.
        openPopupStep(say(2)),
        npcDesicion(4, CALL),
        npcDesicion(0, CALL),
        npcDesicion(1, CALL),
        pointToCallButton(say(3)),
        pokerHudDisable(CALL_BUTTON),
        closeCurrentTutorialPopup(),
        npcDesicion(3, CHECK),

        dealerState(), // flop
        // The four seats still to act stay in view.
        explainMoveStep(say(4)),
        pointToCallButton(say.instruction(14)),
        pokerHudDisable(CALL_BUTTON),
        closeCurrentTutorialPopup(),
        npcDesicion(3, CALL),
        npcDesicion(4, RAISE, 8),
        openPopupStepWithPoint(say(5), {500, 330}, ARROW_UP),
        npcDesicion(0, CALL),
        npcDesicion(1, CALL),
        pointAtBetToCall(say(6), BETTOR_ON_THE_RIGHT),
        pokerHudDisable(CALL_BUTTON),
        closeCurrentTutorialPopup(),
        npcDesicion(3, CALL),

        dealerState(), // turn
        pointTableCards(say(7), 4),
        // The seats that a bet may make fold stay in view.
        explainMoveStep(say(8)),
        pointToBetButton(say.instruction(15)),
        pokerHudDisable(RAISE_BUTTON, WITH_SLIDER),
        closeCurrentTutorialPopup(),
        npcDesicion(3, CALL),
        npcDesicion(4, CALL),
        npcDesicion(0, CALL),
        npcDesicion(1, FOLD),

        dealerState(), // river
        pointTableCards(say(9), 5),
        // Without an arrow: it speaks of the board, not of the tab, and below the tab it would lie on the board.
        openPopupStep(say(10)),
        // The seats whose weaker hands may call stay in view.
        explainMoveStep(say(11)),
        pointToBetBar(say.instruction(16)),
        pokerHudDisable(RAISE_BUTTON, WITH_SLIDER),
        closeCurrentTutorialPopup(),
        npcDesicion(3, FOLD),
        npcDesicion(4, CALL),
        npcDesicion(0, CALL),
        pointTableCards(say(12), 5),
        openPopupStepWithPoint(say(13), {258, 340}, ARROW_UP),

        dealerState(), // showdown
        // Read over the hands shown: the table gathers them once the lesson is over, at every speed.
        openPopupStep(say(17)),
    };
}

BluffTutorial::BluffTutorial() {
    constexpr ChapterKeys say{4};
    starter = NotificationList::TUTORIAL_TRIGGER;
    dealerId = 1;
    fixedCards = {
        .playerCards = {
            getCards(3, SPADES, 2, DIAMONDS),
            getCards(KING, SPADES, 6, HEARTS),
            getCards(JACK, HEARTS, 5, CLUBS),
            getCards(4, CLUBS, 9, HEARTS),
            getCards(9, SPADES, 10, CLUBS),
        },
        .tableCards = {
            getCard(ACE, CLUBS), getCard(ACE, DIAMONDS), getCard(10, SPADES),
            getCard(8, DIAMONDS),
            getCard(4, HEARTS),
        },
    };
    steps = {
        startHand(),
        npcDesicion(0, CALL),
        npcDesicion(1, CALL),
        // The seats whose better hands a bluff makes fold stay in view.
        explainMoveStep(say(1)),
        pointToCallButton(say.instruction(5)),
        pokerHudDisable(CALL_BUTTON),
        closeCurrentTutorialPopup(),
        npcDesicion(3, CALL),
        npcDesicion(4, CALL),

        dealerState(), // flop
        npcDesicion(3, CHECK),
        npcDesicion(4, RAISE),
        npcDesicion(0, FOLD),
        npcDesicion(1, FOLD),
        openPopupStepWithPoint(say(2), {500, 330}, ARROW_UP),
        // At the bet that the raise answers, as the bubble before it.
        pointAtBetToCall(say(3), BETTOR_ON_THE_RIGHT),
        pokerHudDisable(RAISE_BUTTON, WITH_SLIDER),
        closeCurrentTutorialPopup(),
        npcDesicion(3, FOLD),
        npcDesicion(4, FOLD),

        dealerState(), // payout
    };
}

RealDealTutorial::RealDealTutorial() {
    constexpr ChapterKeys say{5};
    starter = NotificationList::TUTORIAL_TRIGGER;
    dealerId = 2;
    steps = {
        startHand(),
        npcDesicion(1, CHECK),
        openPopupStep(say(1)),
        pokerHudDisable(ALL_BUTTONS, WITH_SLIDER),
        continueWithAI(),
    };
}

// clang-format on

} // namespace boxcar
