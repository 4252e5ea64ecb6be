#pragma once

#include "api/analytics/AnalyticsEventDataVO.hpp"
#include "api/ui/IAPIProxy.hpp"

#include <set>

namespace boxcar {

class AnalyticsClient;
class AnalyticsHost;
struct AnalyticsErrorDataVO;

/// Takes the analytics actions. Design events wait until a user's game has been loaded; an error is sent once per run.
class AnalyticsApiProxy final : public IAPIProxy {
public:
    AnalyticsApiProxy(Ptr<AnalyticsClient> client, Ptr<AnalyticsHost> host)
        : _client(std::move(client)), _host(std::move(host)) {}

    void start() override;
    void reportAction(std::string_view actionName, const Payload& param) override;
    std::vector<std::string_view> interestedActionList() const override;
    std::string_view qualifiedClassName() const override { return "api.analytics::AnalyticsApiProxy"; }

private:
    void trackOrQueue(const AnalyticsEventDataVO& event);
    void onUserCreated();
    void trackEvent(const AnalyticsEventDataVO& event);
    void trackError(const AnalyticsErrorDataVO& error);

    Ptr<AnalyticsClient> _client;
    Ptr<AnalyticsHost> _host;
    bool _userFound = false;
    std::vector<AnalyticsEventDataVO> _eventQueue;
    std::set<std::string> _sesionErrorsSent;
};

} // namespace boxcar
