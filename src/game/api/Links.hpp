#pragma once

#include <string>

namespace boxcar {

/// Opens one of the deployment's links in the browser. When it is not set up, a brief notice says so.
void openDeploymentLink(const std::string& link);

/// Reports `FACEBOOK_LIKE`, which opens the game's social page, with the same notice.
void openSocialPage();

} // namespace boxcar
