/*
 * Puts together the local versions of the four outside services from the deployment settings and
 * files in the storage directory. The achievement definitions are derived from the game's list of
 * chapters, so the local profile follows that list.
 */
#include "game/api/OutsideServices.hpp"

#include "game/googleplay/GooglePlayAchievementList.hpp"
#include "game/view/med/popup/ServicePanels.hpp"
#include "log/Logger.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/services/AnalyticsFile.hpp"
#include "platform/services/BrowserRatingPrompt.hpp"
#include "platform/services/BrowserSocialService.hpp"
#include "platform/services/LocalGamesProfile.hpp"

namespace boxcar {

namespace {

// Problems with the file are passed to the log as warnings through the callback.
ServiceFile serviceFile(std::string_view name) {
    return {Runtime::instance().storageDirectory() / name,
            [](const std::string& problem) { Logger::log(Logger::WARNING_LOG, "ServiceFile", problem); }};
}

/// The game never reports the last one: the profile counts it, so that a lesson taken twice counts once.
std::vector<AchievementDefinition> achievementDefinitions() {
    using namespace GooglePlayAchievementList;
    std::vector<AchievementDefinition> definitions;
    // The step total and the parts both come from CHAPTERS and so agree. Three chapters, for
    // instance, would give four definitions, the last with a total of 3 and three parts.
    AchievementDefinition allChapters{.id = COMPLETED_CHAPTERS.id(), .totalSteps = CHAPTERS.size()};
    for (const auto& chapter : CHAPTERS) {
        definitions.push_back({.id = chapter.id()});
        allChapters.parts.push_back(chapter.id());
    }
    definitions.push_back(std::move(allChapters));
    return definitions;
}

} // namespace

OutsideServices OutsideServices::desktop() {
    const auto& deployment = Deployment::instance();
    // One panels object serves both the rating prompt and the games profile.
    const auto panels = create<ServicePanels>();
    return {.analytics = std::make_shared<AnalyticsFile>(Runtime::instance().storageDirectory() / "analytics.jsonl"),
            .social = create<BrowserSocialService>(deployment.setting("socialPageLink")),
            .rating = create<BrowserRatingPrompt>(deployment.setting("ratingLink"), serviceFile("rating.json"), panels),
            .games = create<LocalGamesProfile>(serviceFile("achievements.json"), achievementDefinitions(), panels)};
}

} // namespace boxcar
