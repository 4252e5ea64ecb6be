#pragma once

#include "game/NotificationList.hpp"
#include "game/tutorial/TutorialNotificationList.hpp"
#include "game/view/ui/TutorialPopupDataVO.hpp"
#include "records/Chips.hpp"
#include "records/DecisionType.hpp"

// The kinds of step that a chapter's script is made of. `TutorialDataUtil` builds them.
namespace boxcar {

/// Sends one notification, with itself as the body, and is over when another one arrives.
struct TutorialStepDataVO {
    TutorialStepDataVO(std::string_view action, std::string_view result)
        : actionName(action), resultActionName(result) {}
    virtual ~TutorialStepDataVO() = default;

    std::string_view actionName;
    std::string_view resultActionName;
    /// Asks the user for a move, or points at the control for it: passed once the user is all in.
    bool isUsersMove = false;
};

/// Posts the blinds and deals.
struct StartPokerTutorialStepDataVO : TutorialStepDataVO {
    StartPokerTutorialStepDataVO()
        : TutorialStepDataVO(NotificationList::START_POKER_GAME, NotificationList::PENDING_NEXT_PLAYER_DECISION) {}
};

/// Closes the street, whatever is still open on it: the dealer turns the next cards, or pays the hand.
struct DealerStateTutorialStepDataVO : TutorialStepDataVO {
    DealerStateTutorialStepDataVO()
        : TutorialStepDataVO(NotificationList::SET_NEXT_DEALER_STATE, NotificationList::PENDING_NEXT_PLAYER_DECISION) {}
};

/// An opponent's move, passed once that seat is all in.
struct NpcDesicionTutorialStepDataVO : TutorialStepDataVO {
    static constexpr Chips USUAL_BET = 8;

    NpcDesicionTutorialStepDataVO(int seat, DecisionType decision, Chips amount = USUAL_BET)
        : TutorialStepDataVO(TutorialNotificationList::NPC_DESICION, NotificationList::PENDING_NEXT_PLAYER_DECISION),
          seatId(seat), desicion(decision), betAmount(amount) {}

    int seatId;
    DecisionType desicion;
    /// Each play overwrites it with what the move really cost.
    Chips betAmount;
};

/// A speech bubble without an arrow.
struct OpenPopupTutorialStepDataVO : TutorialStepDataVO {
    OpenPopupTutorialStepDataVO(std::string messageKey, std::string headerKey, bool hasButton = true,
                                bool closesOnOutsideTouch = true)
        : TutorialStepDataVO(TutorialNotificationList::OPEN_TUTORIAL_POPUP, NotificationList::TUTORIAL_POPUP_CLOSED),
          message(std::move(messageKey)), header(std::move(headerKey)), needButton(hasButton),
          clickOutsideToClose(closesOnOutsideTouch) {}

    /// Text keys, looked up each time the bubble is shown.
    std::string message;
    std::string header;
    // Only a pointing bubble heeds these: a plain one always waits for its button.
    bool needButton;
    bool clickOutsideToClose;
    bool enableOutside = true;
};

/// A speech bubble with an arrow. Without a button its step ends as soon as it shows, and a later step closes it.
struct OpenPopupWithPointTutorialStepDataVO : OpenPopupTutorialStepDataVO {
    OpenPopupWithPointTutorialStepDataVO(std::string messageKey, std::string headerKey, Point target,
                                         ArrowDirection arrow = ArrowDirection::ARROW_DOWN, bool hasButton = true,
                                         bool closesOnOutsideTouch = true)
        : OpenPopupTutorialStepDataVO(std::move(messageKey), std::move(headerKey), hasButton, closesOnOutsideTouch),
          point(target), direction(arrow) {
        actionName = TutorialNotificationList::OPEN_TUTORIAL_POPUP_WITH_POINT;
        if (!needButton)
            resultActionName = NotificationList::SHOW_TUTORIAL_POPUP;
    }

    /// x in stage units, y in design units.
    Point point;
    ArrowDirection direction;
};

/// The user's turn.
struct PokerHudDisableTutorialStepDataVO : TutorialStepDataVO {
    PokerHudDisableTutorialStepDataVO(std::string_view buttonId, bool isScrollerActive)
        : TutorialStepDataVO(TutorialNotificationList::POKER_HUD_DISABLE,
                             NotificationList::PENDING_NEXT_PLAYER_DECISION),
          activeButtonId(buttonId), scrollerActive(isScrollerActive) {
        isUsersMove = true;
    }

    /// The `ControlledTriggerList` tag of the one button that works; empty for all of them.
    std::string activeButtonId;
    bool scrollerActive;
};

/// Leaves the table to the computer players until the game is over.
struct ContinueWithAITutorialStepDataVO : TutorialStepDataVO {
    ContinueWithAITutorialStepDataVO()
        : TutorialStepDataVO(TutorialNotificationList::CONTINUE_WITH_AI, NotificationList::FINISH_TUTORIAL_GAME) {}
};

} // namespace boxcar
