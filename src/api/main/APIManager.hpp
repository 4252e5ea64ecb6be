#pragma once

#include "api/APIActionList.hpp"
#include "api/event/APIEvent.hpp"
#include "api/ui/IAPIProxy.hpp"
#include "base/EventDispatcher.hpp"

#include <map>
#include <optional>
#include <set>

namespace boxcar {

/// The service bus: the one channel between the game and the wrappers of outside services. The game reports an
/// action and goes on; the wrappers' answers become events whose data is an `APIEvent`. Calls may nest.
class APIManager final : public EventDispatcher {
public:
    static APIManager& instance();

    void addAPIProxy(Ptr<IAPIProxy> api) { _wrappers.push_back(std::move(api)); }
    /// Starts the wrappers in the order they were added.
    void init();

    /// Hands the action to every wrapper whose list holds its name, if only as a part of a longer one. An action
    /// that nobody wants is dropped.
    void reportAction(std::string_view actionName, const Payload& param = {});

    // A wrapper's answers. The name need not be the one that was reported to it.
    void completeAPIAction(std::string_view actionName, Payload param, const IAPIProxy* senderAPI,
                           std::string_view message = {});
    void failAPIAction(std::string_view actionName, Payload param, const IAPIProxy* senderAPI,
                       std::string_view message = {});
    /// A wrapper's one report that it has started; `isComplete` says whether its service can be used.
    void apiReady(const IAPIProxy* api, bool isComplete, Payload param = {}, std::string_view message = {});

    const std::string& platform() const { return _platform; }
    void setPlatform(std::string_view platform) { _platform = platform; }

private:
    void answer(std::string_view eventType, const APIEvent& event);

    std::string _platform;
    std::vector<Ptr<IAPIProxy>> _wrappers;
    /// Deliveries less answers. An action that was answered before its first report is never counted.
    std::map<std::string, std::optional<int>> _outstandingCounts;
    std::set<const IAPIProxy*> _readyWrappers;
};

} // namespace boxcar
