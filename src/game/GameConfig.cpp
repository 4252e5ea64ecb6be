/*
 * Looks up the sibling games' store links in the deployment's settings on each call, caching
 * nothing.
 */
#include "game/GameConfig.hpp"

#include "platform/services/Deployment.hpp"

namespace boxcar {

std::string GameConfig::KOT2_STORE_GP() {
    return Deployment::instance().setting("kot2StoreLink");
}

std::string GameConfig::KOT3_STORE_GP() {
    return Deployment::instance().setting("kot3StoreLink");
}

} // namespace boxcar
