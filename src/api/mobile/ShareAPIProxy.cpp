/*
 * Passes the bus's social actions to the sharing service and turns the service's events into
 * answers on the bus. `start` must have run on a supported platform, or `reportAction` drops what
 * it is handed. A sign-in goes through several turns: `signIn` only asks, `onSignedIn` reports the
 * connection and asks for the profile, and `onRequestAnswered` passes the name on.
 */
#include "api/mobile/ShareAPIProxy.hpp"

#include "api/main/APIManager.hpp"
#include "log/Logger.hpp"
#include "platform/services/Deployment.hpp"

namespace boxcar {

using namespace APIActionList;

std::vector<std::string_view> ShareAPIProxy::interestedActionList() const {
    return {SEND_MAIL,      FACEBOOK_LOGIN_REQUEST_SENT,
            MAIL_SENT,      FACEBOOK_NAME_RETRIEVED,
            WALL_POST,      SHARE_GAME,
            FACEBOOK_SHARE, FACEBOOK_LIKE};
}

void ShareAPIProxy::start() {
    if (!_service->isSupported()) {
        Logger::log(Logger::CHECKPOINT_LOG, this, "The sharing service is not supported on this platform.", "start");
        return;
    }
    _service->createClient();
    _available = true;

    _service->addEventListener(SocialService::SIGNED_IN, this, [this](Event& event) { onSignedIn(event.data); });
    _service->addEventListener(SocialService::SIGN_IN_FAILED, this,
                               [this](Event& event) { failToConnect(event.data, "facebook log in failed"); });
    _service->addEventListener(SocialService::REQUEST_ANSWERED, this,
                               [this](Event& event) { onRequestAnswered(event.data.as<SocialAnswer>()); });
    _service->addEventListener(SocialService::REQUEST_FAILED, this,
                               [this](Event& event) { failToConnect(event.data, "facebook profile request failed"); });

    // Must follow `_available = true`: the check reads that flag and would otherwise give false
    // whatever the service says.
    _facebookShareAvailable = isFacebookShareDialogAvailable();
    APIManager::instance().apiReady(this, true);
}

void ShareAPIProxy::reportAction(std::string_view actionName, const Payload& param) {
    if (!_available || !_service->isSupported())
        return;
    if (actionName == FACEBOOK_LOGIN_REQUEST_SENT)
        signIn();
    else if (actionName == FACEBOOK_SHARE)
        showFacebookShareDialog(param.as<FacebookShareParamVO>());
    else if (actionName == FACEBOOK_LIKE)
        _service->presentPage(Deployment::instance().setting("socialPageId"));
}

void ShareAPIProxy::showFacebookShareDialog(const FacebookShareParamVO& param) {
    if (!isFacebookShareDialogAvailable())
        return;
    const auto dialog = _service->showShareDialog(param);
    require(dialog).addEventListener(SocialService::DIALOG_FINISHED, this, [this](Event& event) {
        APIManager::instance().completeAPIAction(FACEBOOK_SHARE_COMPLETE, event.data, this,
                                                 "user shared through facebook");
    });
}

void ShareAPIProxy::signIn() {
    _service->signIn("email");
    // Logs the state right after the request; the outcome comes later as an event. `Payload` gives
    // both values the one type that a braced list needs.
    for (const auto& state : {Payload(_service->isSignedIn()), Payload(_service->accessExpiry())})
        Logger::log(Logger::CHECKPOINT_LOG, this, state.toText() + "----------", "signIn");
}

void ShareAPIProxy::onSignedIn(const Payload& result) {
    _service->requestProfile();
    APIManager::instance().completeAPIAction(FACEBOOK_CONNECT, result, this, "logged in to facebook");
}

// The missing profile is checked before the path, so an empty answer to any request counts as a
// failure. With a profile, "me" and "/me" pass the name on, while "me/friends" is ignored without
// an answer.
void ShareAPIProxy::onRequestAnswered(const SocialAnswer& answer) {
    if (!answer.profiles || answer.profiles->empty()) {
        failToConnect(answer.graphPath + " res=" + answer.json, "facebook name not retrieved");
    } else if (answer.graphPath == "me" || answer.graphPath.find("/me") != std::string::npos) {
        const auto& profile = answer.profiles->front();
        _storeName(profile.name);
        APIManager::instance().completeAPIAction(FACEBOOK_NAME_RETRIEVED, profile, this, "facebook name retrieved");
    }
}

// Reports every failure under `FACEBOOK_CONNECT`, the profile request's too. A listener can
// therefore get this failure after `onSignedIn` has already completed the same action; the message
// tells the cases apart.
void ShareAPIProxy::failToConnect(const Payload& reason, std::string_view message) {
    APIManager::instance().failAPIAction(FACEBOOK_CONNECT, reason, this, message);
}

} // namespace boxcar
