#pragma once

#include "base/Object.hpp"
#include "game/tutorial/stepdata/TutorialStepDataVO.hpp"
#include "records/CardDataVO.hpp"

/// The words that the chapters' scripts are written in.
namespace boxcar::TutorialDataUtil {

using Step = Ptr<TutorialStepDataVO>;

/// The text keys of one bubble.
struct BubbleKeys {
    std::string text;
    std::string title;
};

/// Gives the keys of a chapter's bubbles by their numbers. Chapters count from 1.
struct ChapterKeys {
    int chapter;

    BubbleKeys operator()(int bubble) const;
    /// The keys of a bubble that only says what to tap, beside its control: it has no title.
    BubbleKeys instruction(int bubble) const;
};

CardDataVO getCard(int value, CardType type);
PokerPlayerCards getCards(int firstValue, CardType firstType, int secondValue, CardType secondType);

// Play

Step startHand();
Step npcDesicion(int seatID, DecisionType desicion, Chips betAmount = NpcDesicionTutorialStepDataVO::USUAL_BET);
Step dealerState();
/// The user's turn. `button` is the `ControlledTriggerList` tag of the one that works, or empty for all.
Step pokerHudDisable(std::string_view button, bool scrollerActive = false);
Step continueWithAI();

// Bubbles that wait to be read

Step openPopupStep(const BubbleKeys& keys);
/// `point` is a spot of the table: x in the stage units of a 16:9 screen, y in design units.
Step openPopupStepWithPoint(const BubbleKeys& keys, Point point, ArrowDirection direction);
/// Points at a board of that many cards. A touch anywhere closes it.
Step pointTableCards(const BubbleKeys& keys, int cardNumber);
Step pointHandInfo(const BubbleKeys& keys);
Step pointCurrentHandInfo(const BubbleKeys& keys);
/// Tells why the user's next turn makes its move, and waits to be read before the control bar shows: over the control
/// bar, a bubble would hide the seats that its words speak of. A short bubble at the control then says what to tap.
Step explainMoveStep(const BubbleKeys& keys);

// Bubbles that ask for a tap. They have no button, and stay until `closeCurrentTutorialPopup`.

Step pointToCallButton(const BubbleKeys& keys);
Step pointToBetButton(const BubbleKeys& keys);
Step pointToBetBar(const BubbleKeys& keys);
/// Points down at the bet that the user is to call, a spot of the table as for `openPopupStepWithPoint`: where a bubble
/// over the call button would hide the bettor.
Step pointAtBetToCall(const BubbleKeys& keys, Point bet);
/// Waits until the hand ranking is opened.
Step pointHandInfoWithRanking(const BubbleKeys& keys);

Step closeCurrentTutorialPopup();
Step closeHandInfo();

} // namespace boxcar::TutorialDataUtil
