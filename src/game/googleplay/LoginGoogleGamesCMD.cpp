/*
 * Leaves the request out when `GPG_LOGGED_IN` is already set, a flag that
 * `GooglePlayProxy::setLoggedIn` writes; the log line is written either way.
 */
#include "game/googleplay/LoginGoogleGamesCMD.hpp"

#include "api/main/APIManager.hpp"
#include "game/StatusInfo.hpp"
#include "log/Logger.hpp"

namespace boxcar {

void LoginGoogleGamesCMD::execute(const Notification&) {
    Logger::log(Logger::CHECKPOINT_LOG, this, "Games service sign-in approved", "execute");
    if (!StatusInfo::instance().GPG_LOGGED_IN)
        APIManager::instance().reportAction(APIActionList::GOOGLE_PLAY_SERVICES_LOGIN_REQUEST);
}

} // namespace boxcar
