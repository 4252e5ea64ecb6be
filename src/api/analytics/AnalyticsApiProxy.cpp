/*
 * Turns analytics actions from the service bus into calls on the analytics client.
 * APIManager::init runs start, which hands the client its keys and build; reportAction then picks
 * the call by the action's name. Purchases and errors go out without waiting for a user, while
 * design events pass through trackOrQueue, which holds them until userCreated arrives.
 */
#include "api/analytics/AnalyticsApiProxy.hpp"

#include "api/APIActionList.hpp"
#include "api/analytics/AnalyticsBusinessEventDataVO.hpp"
#include "api/analytics/AnalyticsErrorDataVO.hpp"
#include "api/analytics/AnalyticsHost.hpp"
#include "base/EnumText.hpp"
#include "log/Logger.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/services/AnalyticsClient.hpp"
#include "platform/services/Deployment.hpp"

namespace boxcar {

using namespace APIActionList;

namespace {

/// Padded, so that the service's reports sort by session.
std::string sessionSuffix(int session) {
    if (session >= 100)
        return ":session_100+";
    // Session 7 gives ":session_007" and 42 gives ":session_042".
    return (session < 10 ? ":session_00" : ":session_0") + std::to_string(session);
}

} // namespace

std::vector<std::string_view> AnalyticsApiProxy::interestedActionList() const {
    return {TRACK_EVENT, TRACK_BUSINESS_EVENT, TRACK_ERROR, SEND_EVENTS, USER_CREATED};
}

void AnalyticsApiProxy::start() {
    const auto testGroup = _host->testGroupName();
    const auto build = Runtime::instance().descriptor().versionNumber + testGroup;
    Logger::log(Logger::CHECKPOINT_LOG, this, "Analytics starting, version=" + build, "start");

    const auto& deployment = Deployment::instance();
    _client->start({.secretKey = deployment.setting("analyticsSecretKey"),
                    .gameKey = deployment.setting("analyticsGameKey"),
                    .build = build});
    if (!testGroup.empty())
        _client->userEvent({.installAdGroup = testGroup});
}

void AnalyticsApiProxy::reportAction(std::string_view actionName, const Payload& param) {
    if (actionName == TRACK_EVENT) {
        trackOrQueue(param.as<AnalyticsEventDataVO>());
    } else if (actionName == TRACK_BUSINESS_EVENT) {
        const auto& event = param.as<AnalyticsBusinessEventDataVO>();
        _client->businessEvent(event.eventId, event.value, event.currency, event.area);
    } else if (actionName == TRACK_ERROR) {
        trackError(param.as<AnalyticsErrorDataVO>());
    } else if (actionName == SEND_EVENTS) {
        _client->send();
    } else if (actionName == USER_CREATED) {
        onUserCreated();
    }
}

void AnalyticsApiProxy::trackOrQueue(const AnalyticsEventDataVO& event) {
    if (_userFound)
        trackEvent(event);
    else
        _eventQueue.push_back(event);
}

void AnalyticsApiProxy::onUserCreated() {
    // The queue is emptied before the loop, so an event that arrives meanwhile is not added to the
    // list being walked.
    for (const auto& event : std::exchange(_eventQueue, {}))
        trackEvent(event);
    _userFound = true;
}

void AnalyticsApiProxy::trackEvent(const AnalyticsEventDataVO& event) {
    const bool isFlow = _host->isFlowEvent(event.eventId);
    // Leaving here also keeps an unsent flow event from being noted as sent.
    if (isFlow && !_host->getUseFlowEvents())
        return;

    const int session = toInt(_host->getSession());
    const auto send = [&] {
        if (isFlow) {
            // A flow event carries the session as its value; event.value is not used.
            _client->designEvent(event.eventId + sessionSuffix(session), session, event.area);
            _host->setLastFlowEventSent(event.eventId);
        } else {
            _client->designEvent(event.eventId, event.value, event.area);
        }
    };
    // Noted only after sending. Session 0 neither sends the unique event nor uses up its single
    // chance.
    if (event.unique && session != 0 && !_host->isEventSent(event.eventId)) {
        send();
        _host->eventSent(event.eventId);
    }
    // Independent of the branch above: with both flags set, the first report in session 3, say,
    // goes out twice and later ones once.
    if (event.nonUnique)
        send();
}

void AnalyticsApiProxy::trackError(const AnalyticsErrorDataVO& error) {
    // The message alone is the key, so a repeat with another severity or area is dropped.
    if (_sesionErrorsSent.insert(error.message).second)
        _client->errorEvent(error.message, toText(error.severity), error.area);
}

} // namespace boxcar
