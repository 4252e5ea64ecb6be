/*
 * Ties each chapter to its achievement, so that `GooglePlayProxy` can search by chapter for the id
 * to report.
 */
#pragma once

#include "game/tutorial/TutorialId.hpp"
#include "platform/services/Deployment.hpp"

#include <array>

namespace boxcar::GooglePlayAchievementList {

/// One of the game's achievements.
struct Entry {
    /// The chapter that earns it.
    std::string_view chapterId;
    // Key of the deployment setting that holds the service's id; `id` looks it up at each call.
    std::string_view idSetting;
    std::string_view nameKey;

    /// The id that the games service knows it by.
    std::string id() const { return Deployment::instance().setting(idSetting); }
};

inline constexpr Entry BASICS{TutorialId::BASICS, "achievementBasics", "Txt_HelpMenu_menu1Title"};
inline constexpr Entry COMBINATIONS{TutorialId::CARD_COMBINATIONS, "achievementCombinations",
                                    "Txt_HelpMenu_menu2Title"};
inline constexpr Entry TACTICS{TutorialId::TACTICS, "achievementTactics", "Txt_HelpMenu_menu3Title"};
inline constexpr Entry BLUFF{TutorialId::BLUFF, "achievementBluff", "Txt_HelpMenu_menu4Title"};
inline constexpr Entry REAL_DEAL{TutorialId::REAL_DEAL, "achievementRealDeal", "Txt_HelpMenu_menu5Title"};
// Has no `TutorialId`: progress reported under the literal "completedChapters" reaches it by the
// same search as a chapter's.
inline constexpr Entry COMPLETED_CHAPTERS{"completedChapters", "achievementCompletedChapters", "desktop_allLessons"};

inline constexpr std::array CHAPTERS{BASICS, COMBINATIONS, TACTICS, BLUFF, REAL_DEAL};
// `setAchievementDataFromTutorial` loops over this list, so an entry left out here is not found by
// its chapter.
inline constexpr std::array ALL{BASICS, COMBINATIONS, TACTICS, BLUFF, REAL_DEAL, COMPLETED_CHAPTERS};

} // namespace boxcar::GooglePlayAchievementList
