#include "game/api/Links.hpp"

#include "api/main/APIManager.hpp"
#include "game/view/med/popup/ServicePanels.hpp"
#include "log/Logger.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/services/Deployment.hpp"

namespace boxcar {

void openDeploymentLink(const std::string& link) {
    if (link.empty())
        ServicePanels::showNoLinkNotice();
    else if (!Runtime::instance().openLink(link))
        Logger::log(Logger::WARNING_LOG, nullptr, "The browser did not open " + link, "openDeploymentLink");
}

void openSocialPage() {
    APIManager::instance().reportAction(APIActionList::FACEBOOK_LIKE);
    if (Deployment::instance().setting("socialPageLink").empty())
        ServicePanels::showNoLinkNotice();
}

} // namespace boxcar
