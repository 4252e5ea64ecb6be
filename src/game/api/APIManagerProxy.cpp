/*
 * Connects the game to the service bus in both directions. init hands four wrappers to the bus,
 * subscribes a handler to each of six bus events and then starts the bus. Completed actions go
 * through a few special cases or the COMPLETIONS table, and failed ones through FAILURES, to come
 * out as notifications. An action without a case or a row reaches only the log, and the remaining
 * four events are just logged.
 */
#include "game/api/APIManagerProxy.hpp"

#include "api/analytics/AnalyticsApiProxy.hpp"
#include "api/google/GooglePlayServicesApiProxy.hpp"
#include "api/main/APIManager.hpp"
#include "api/mobile/RatePromptAPIProxy.hpp"
#include "api/mobile/ShareAPIProxy.hpp"
#include "game/NotificationList.hpp"
#include "game/StatusInfo.hpp"
#include "game/ads/AdDataVO.hpp"
#include "game/analytics/AnalyticsProxy.hpp"
#include "game/googleplay/GooglePlayProxy.hpp"
#include "game/util/StageJuggler.hpp"
#include "log/Logger.hpp"

#include <span>

namespace boxcar {

namespace {

namespace Action = APIActionList;

constexpr double ACCOUNT_REQUEST_DELAY_MS = 2;

/// An answer that becomes a notification, by default with its parameter as the body.
struct Relay {
    std::string_view action;
    std::string_view notification;
    bool hasBody = true;
};

// The first column is what the bus reports, the second what the game hears. Several actions may
// share a notification: all three ways of showing an ad end in SHOW_AD_COMPLETED, so a listener
// that must tell them apart has to look at the body. The login and sign-out rows drop the
// parameter and send an empty body.
constexpr Relay COMPLETIONS[] = {
    {Action::MAIL_SENT, NotificationList::COMPLETE_SEND_MAIL},
    {Action::FACEBOOK_SHARE_COMPLETE, NotificationList::FACEBOOK_SHARE_COMPLETE},
    {Action::SHOW_AD, NotificationList::SHOW_AD_COMPLETED},
    {Action::SHOW_TAPJOY_OFFERWALL, NotificationList::SHOW_AD_COMPLETED},
    {Action::SHOW_INTERSTITIAL, NotificationList::SHOW_AD_COMPLETED},
    {Action::LISTEN_AD_CLOSING, NotificationList::LISTENING_AD_CLOSING_COMPLETE},
    {Action::GET_AD_REWARD, NotificationList::GET_REWARD_DATA_COMPLETED},
    {Action::GET_TAPJOY_REWARD, NotificationList::GET_REWARD_DATA_COMPLETED},
    {Action::GOOGLE_PLAY_SERVICES_LOGIN_REQUEST, NotificationList::GPG_LOGGED_IN, false},
    {Action::GOOGLE_PLAY_SERVICES_SIGNOUT_REQUEST, NotificationList::GPG_LOGGED_OUT, false},
};

// Mail and Facebook sharing have no row here, so their failure sends no notification and leaves at
// most a warning in the log.
constexpr Relay FAILURES[] = {
    {Action::SHOW_AD, NotificationList::SHOW_AD_FAILED},
    {Action::SHOW_TAPJOY_OFFERWALL, NotificationList::SHOW_AD_FAILED},
    {Action::SHOW_INTERSTITIAL, NotificationList::SHOW_AD_FAILED},
    {Action::GET_AD_REWARD, NotificationList::GET_REWARD_DATA_FAILED},
    {Action::GET_TAPJOY_REWARD, NotificationList::GET_REWARD_DATA_FAILED},
};

// The loop does not stop at a match, so a second row for the same action would send a second
// notification. An action that matches no row sends nothing.
void relay(std::span<const Relay> relays, const APIEvent& event) {
    for (const auto& [action, notification, hasBody] : relays)
        if (action == event.actionName)
            sendNotification(notification, hasBody ? event.param : Payload());
}

// An event may come without a sender; the log then shows the word null in place of the class name.
std::string senderOf(const APIEvent& event) {
    return std::string(event.senderAPI ? event.senderAPI->qualifiedClassName() : "null");
}

} // namespace

void APIManagerProxy::init(const OutsideServices& services) {
    auto& bus = APIManager::instance();
    bus.setPlatform("android");

    // AnalyticsProxy is handed over as the AnalyticsHost, so the session number and the list of
    // sent events stay in the game's own record and not in the wrapper.
    bus.addAPIProxy(std::make_shared<AnalyticsApiProxy>(services.analytics, share(&proxy<AnalyticsProxy>())));
    // The callback captures nothing and writes to the StatusInfo singleton, so it does not depend
    // on the lifetime of this object.
    bus.addAPIProxy(create<ShareAPIProxy>(
        services.social, [](const std::string& name) { StatusInfo::instance().FACEBOOK_NAME = name; }));
    bus.addAPIProxy(create<RatePromptAPIProxy>(services.rating));
    bus.addAPIProxy(create<GooglePlayServicesApiProxy>(services.games, share(&proxy<GooglePlayProxy>())));

    listen(APIEvent::EVENT_API_ACTION_COMPLETE, &APIManagerProxy::onAPIActionComplete);
    listen(APIEvent::EVENT_API_ACTION_FAIL, &APIManagerProxy::onAPIActionFailed);
    listen(APIEvent::EVENT_ACTION_FINISHED, &APIManagerProxy::onAPIActionFinished);
    listen(APIEvent::EVENT_API_FAILED, &APIManagerProxy::onAPIFailed);
    listen(APIEvent::EVENT_API_READY, &APIManagerProxy::onAPIReady);
    listen(APIEvent::EVENT_API_MANAGER_READY, &APIManagerProxy::onAPIManagerReady);
    // Started last, so that whatever the bus raises while starting finds the wrappers and the
    // handlers already in place.
    bus.init();
}

// The captured self is a shared pointer, and the listener is registered without an owner: this is
// what keeps the object alive while the bus holds the listener. The handlers expect an APIEvent as
// the event's data.
void APIManagerProxy::listen(std::string_view eventType, void (APIManagerProxy::*handler)(const APIEvent&)) {
    APIManager::instance().addEventListener(eventType, Owner::none(), [self = share(this), handler](Event& event) {
        std::invoke(handler, self, event.data.as<APIEvent>());
    });
}

// An action caught by one of the three special cases never gets to the table, so a row for it in
// COMPLETIONS would have no effect. Whichever branch runs, the checkpoint line is logged
// afterwards.
void APIManagerProxy::onAPIActionComplete(const APIEvent& event) {
    if (event.actionName == Action::FACEBOOK_NAME_RETRIEVED) {
        requestAccountFor(event.param);
    } else if (event.actionName == Action::CLOSE_INTERSTITIAL_AD) {
        // If the parameter is of another type, the notification still goes out, with an empty
        // body; its listeners have to cope with that.
        const auto* const ad = event.param.find<ClosedInterstitialParamVO>();
        sendNotification(NotificationList::INTERSTITIAL_AD_CLOSED, ad ? Payload(ad->name) : Payload());
    } else if (event.actionName == Action::WILL_OPEN_RATE_PROMPT_POPUP) {
        sendNotification(NotificationList::OPEN_GAME_RATING_POPUP);
        APIManager::instance().reportAction(Action::RATE_PROMPT_OPENED);
    } else {
        relay(COMPLETIONS, event);
    }
    Logger::log(Logger::CHECKPOINT_LOG, this,
                "actionName: " + event.actionName + "  apiName: " + senderOf(event) + " message: " + event.message,
                "onAPIActionComplete");
}

// Gives up without a word when there is no clock to delay the call, when the payload holds no
// profile, or when the name is empty.
void APIManagerProxy::requestAccountFor(const Payload& profile) {
    const auto* const user = profile.find<SocialProfile>();
    auto* const clock = StageJuggler::find();
    if (!clock || !user || user->name.empty())
        return;
    // The delay moves the request out of the bus's event handling into a later call from the
    // clock. The name is copied into the callback, because the profile belongs to the event and
    // need not last that long.
    clock->delayedCallInMS(
        this, [name = user->name] { sendNotification(NotificationList::CREATE_FACEBOOK_ACCOUNT_REQUEST, name); },
        ACCOUNT_REQUEST_DELAY_MS);
}

// The notification is sent before the message is examined, so a cancelled action still tells the
// game that it failed. For example, SHOW_AD failing with "User canceled" sends SHOW_AD_FAILED but
// logs no warning.
void APIManagerProxy::onAPIActionFailed(const APIEvent& event) {
    relay(FAILURES, event);
    if (event.message.empty() || event.message.find("User canceled") != std::string::npos)
        return;
    Logger::log(Logger::WARNING_LOG, this,
                "actionName: " + event.actionName + "  apiName:" + senderOf(event) + " message: " + event.message +
                    " : ",
                "onAPIActionFailed");
}

void APIManagerProxy::onAPIActionFinished(const APIEvent& event) {
    Logger::log(Logger::CHECKPOINT_LOG, this, "actionName: " + event.actionName + "  apiName: " + senderOf(event),
                "onAPIActionFinished");
}

// The failure of a whole wrapper is only logged; no notification tells the game about it.
void APIManagerProxy::onAPIFailed(const APIEvent& event) {
    Logger::log(Logger::WARNING_LOG, this, "  apiName:" + senderOf(event), "onAPIFailed ");
}

void APIManagerProxy::onAPIReady(const APIEvent& event) {
    Logger::log(Logger::CHECKPOINT_LOG, this, "  apiName:" + senderOf(event), "onAPIReady");
}

void APIManagerProxy::onAPIManagerReady(const APIEvent&) {
    Logger::log("onAPIManagerReady");
}

} // namespace boxcar
