#pragma once

#include "game/api/OutsideServices.hpp"
#include "platform/mvc/Proxy.hpp"

namespace boxcar {

struct APIEvent;

/// The game's end of the service bus: starts the four wrappers, and turns their answers into notifications and log
/// lines. It is not registered with the facade; from `init` on, the bus keeps it alive.
class APIManagerProxy final : public Proxy {
public:
    static constexpr std::string_view NAME = "APIManagerProxy";

    APIManagerProxy() : Proxy(NAME) {}

    /// Once per run, when the install record has been read.
    void init(const OutsideServices& services = OutsideServices::desktop());

private:
    void listen(std::string_view eventType, void (APIManagerProxy::*handler)(const APIEvent&));

    void onAPIActionComplete(const APIEvent& event);
    void onAPIActionFailed(const APIEvent& event);
    void onAPIActionFinished(const APIEvent& event);
    void onAPIFailed(const APIEvent& event);
    void onAPIReady(const APIEvent& event);
    void onAPIManagerReady(const APIEvent& event);

    void requestAccountFor(const Payload& profile);
};

} // namespace boxcar
