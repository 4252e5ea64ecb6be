/*
 * Handles the buttons that lead out of the game, with a notice where this edition has nowhere to
 * lead. Store links go straight to the browser, while the social page is left to the service bus.
 */
#include "game/api/Links.hpp"

#include "api/main/APIManager.hpp"
#include "game/view/med/popup/ServicePanels.hpp"
#include "log/Logger.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/services/Deployment.hpp"

namespace boxcar {

void openStorePage(const std::string& link) {
    // An empty link never reaches the browser. A link that the browser refuses is only logged, and
    // the player sees no notice.
    if (link.empty())
        ServicePanels::showNotice("desktop_noStorePage");
    else if (!Runtime::instance().openLink(link))
        Logger::log(Logger::WARNING_LOG, nullptr, "The browser did not open " + link, "openStorePage");
}

void openSocialPage() {
    // Reported even when no page is configured; the setting decides only about the notice.
    APIManager::instance().reportAction(APIActionList::FACEBOOK_LIKE);
    if (Deployment::instance().setting("socialPageLink").empty())
        ServicePanels::showNotice("desktop_noSocialPage");
}

void explainRating() {
    if (Deployment::instance().setting("ratingLink").empty())
        ServicePanels::showNotice("desktop_noRating");
}

} // namespace boxcar
