#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace boxcar {

/// What analytics remembers of the install; stored inside the install record.
struct AnalyticsProxyDataVO {
    static constexpr std::string_view ALIAS = "AnalyticsProxyDataVO";

    double session = 1;
    bool useFlowEvents = false;
    bool coalmineTravelEventSent = false;
    /// The keys of the unique events that have been sent.
    std::vector<std::string> eventsSent;

    void fields(auto& field) {
        field("session", session);
        field("useFlowEvents", useFlowEvents);
        field("coalmineTravelEventSent", coalmineTravelEventSent);
        field("eventsSent", eventsSent);
    }
};

} // namespace boxcar
