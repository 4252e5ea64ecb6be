/*
 * Assembles a Facebook post from deployment settings and translated texts and hands it to the API
 * manager.
 */
#include "game/share/ShareCommands.hpp"

#include "api/main/APIManager.hpp"
#include "lang/LanguageManager.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/services/Deployment.hpp"
#include "platform/services/SocialService.hpp"

namespace boxcar {

namespace {

std::string linkWithQuery(std::string_view setting, std::string_view query) {
    auto link = Deployment::instance().setting(setting);
    // An unset link stays empty instead of becoming a bare query. The query brings its own
    // question mark, so the setting must not contain one.
    return link.empty() ? link : link.append(query);
}

} // namespace

// The random number is scaled to 10 and rounded: 0.74 gives 7 and keeps the game link, 0.75 gives
// 8 and switches to the page link, which carries no added query.
void ShareFacebookCMD::execute(const Notification&) {
    FacebookShareParamVO post{.name = Deployment::instance().setting("shareTitle"),
                              .caption = translate("facebookShareMessageSubTitle") + " ",
                              .description = translate("facebookShareMessageDescription"),
                              .linkUrl = linkWithQuery("socialGameLink", "?v=2"),
                              .imageUrl = linkWithQuery("sharePictureLink", "?noCache=1")};
    // One post in four leads to the game's own page.
    if (roundHalfUp(Runtime::instance().random().next() * 10) > 7)
        post.linkUrl = Deployment::instance().setting("socialPageLink");
    APIManager::instance().reportAction(APIActionList::FACEBOOK_SHARE, std::move(post));
}

void CompleteFacebookShareCMD::execute(const Notification&) {}

} // namespace boxcar
