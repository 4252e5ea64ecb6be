#pragma once

#include "api/analytics/AnalyticsHost.hpp"
#include "game/analytics/AnalyticsProxyDataVO.hpp"
#include "platform/mvc/Proxy.hpp"

namespace boxcar {

/// Keeps the installation's analytics record. It never saves: the record is stored with the install record.
class AnalyticsProxy final : public Proxy, public AnalyticsHost {
public:
    static constexpr std::string_view NAME = "AnalyticsProxy";

    AnalyticsProxy() : Proxy(NAME) {}

    void init(Ptr<AnalyticsProxyDataVO> data) { _data = std::move(data); }
    Ptr<const AnalyticsProxyDataVO> proxyData() const { return _data; }

    std::string testGroupName() const override;
    double getSession() const override { return data().session; }
    void increaseSession() { ++data().session; }

    /// Whether the id has several fields, and "flow" or "quit" in the first.
    bool isFlowEvent(std::string_view eventId) const override;
    bool getUseFlowEvents() const override { return data().useFlowEvents; }
    void setUseFlowEvents() { data().useFlowEvents = true; }
    /// With "|" for ":", so that it fits into one field of another id.
    const std::string& lastFlowEventSent() const { return _lastFlowEventSent; }
    void setLastFlowEventSent(std::string_view eventId) override;

    bool isEventSent(std::string_view eventId) const override;
    void eventSent(std::string_view eventId) override;

    bool getCoalmineTravelEventSent() const { return data().coalmineTravelEventSent; }
    void setCoalmineTravelEventSent() { data().coalmineTravelEventSent = true; }

private:
    const AnalyticsProxyDataVO& data() const { return require(_data); }
    AnalyticsProxyDataVO& data() { return require(_data); }

    Ptr<AnalyticsProxyDataVO> _data = std::make_shared<AnalyticsProxyDataVO>();
    std::string _lastFlowEventSent;
};

} // namespace boxcar
