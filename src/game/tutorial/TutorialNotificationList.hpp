#pragma once

#include <string_view>

/// The actions of the steps that need a command. Their commands are bound while a chapter is active.
namespace boxcar::TutorialNotificationList {

inline constexpr std::string_view OPEN_TUTORIAL_POPUP = "tutorialStepPopup";
inline constexpr std::string_view OPEN_TUTORIAL_POPUP_WITH_POINT = "tutorialStepPopupWithPoint";
inline constexpr std::string_view NPC_DESICION = "tutorialStepNpcDecision";
inline constexpr std::string_view POKER_HUD_DISABLE = "tutorialStepUserTurn";
inline constexpr std::string_view CONTINUE_WITH_AI = "tutorialStepContinueWithAI";
inline constexpr std::string_view CONTINUE_WITH_AI_FINISHED = "tutorialStepContinueWithAIFinished";

} // namespace boxcar::TutorialNotificationList
