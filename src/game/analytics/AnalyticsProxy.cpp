/*
 * Remembers which analytics events were sent, comparing them by their first two colon-separated
 * fields, so events that differ further on count as the same.
 */
#include "game/analytics/AnalyticsProxy.hpp"

#include "game/StatusInfo.hpp"
#include "platform/text/Unicode.hpp"

namespace boxcar {

namespace {

constexpr char SEPARATOR = ':';
constexpr auto NONE = std::string::npos;

std::string keyOf(std::string_view eventId) {
    const auto first = eventId.find(SEPARATOR);
    if (first == NONE)
        return std::string(eventId) + SEPARATOR + "undefined";
    // "a:b:c" and "a:b" both give "a:b"; without a second separator the whole text is taken. A
    // lone "a" becomes "a:undefined" above.
    return std::string(eventId.substr(0, eventId.find(SEPARATOR, first + 1)));
}

} // namespace

std::string AnalyticsProxy::testGroupName() const {
    return StatusInfo::instance().TEST_GROUP_NAME;
}

bool AnalyticsProxy::isFlowEvent(std::string_view eventId) const {
    const auto end = eventId.find(SEPARATOR);
    if (end == NONE)
        return false;
    // Just the first field decides, in any case: "GameFlow:start" is a flow event, "start:flow" is
    // not.
    const std::string field = toLowerCase(eventId.substr(0, end));
    return field.find("flow") != NONE || field.find("quit") != NONE;
}

void AnalyticsProxy::setLastFlowEventSent(std::string_view eventId) {
    _lastFlowEventSent = eventId;
    std::ranges::replace(_lastFlowEventSent, SEPARATOR, '|');
}

bool AnalyticsProxy::isEventSent(std::string_view eventId) const {
    return std::ranges::count(data().eventsSent, keyOf(eventId)) > 0;
}

void AnalyticsProxy::eventSent(std::string_view eventId) {
    data().eventsSent.push_back(keyOf(eventId));
}

} // namespace boxcar
