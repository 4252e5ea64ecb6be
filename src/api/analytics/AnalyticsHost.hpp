#pragma once

#include <string>
#include <string_view>

namespace boxcar {

/// What the analytics wrapper needs to know of the installation.
class AnalyticsHost {
public:
    virtual ~AnalyticsHost() = default;

    /// Empty outside a test group.
    virtual std::string testGroupName() const = 0;
    virtual double getSession() const = 0;

    /// A flow event traces the user's way session by session, and is only sent while flow events are switched on.
    virtual bool isFlowEvent(std::string_view eventId) const = 0;
    virtual bool getUseFlowEvents() const = 0;
    virtual void setLastFlowEventSent(std::string_view eventId) = 0;

    /// Unique events are told apart by the first two fields of their ids.
    virtual bool isEventSent(std::string_view eventId) const = 0;
    virtual void eventSent(std::string_view eventId) = 0;
};

} // namespace boxcar
