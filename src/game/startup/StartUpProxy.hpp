#pragma once

#include "game/startup/StartUpActionList.hpp"
#include "platform/mvc/Proxy.hpp"

namespace boxcar {

struct StartUpDataVO {
    bool isGameStarted = false;
    std::vector<std::string> requiredActionsToStart;
    std::vector<std::string> completedStartUpActions;
};

/// Knows how far the start-up has come. The confirmations are only noted: nothing waits for them.
class StartUpProxy final : public Proxy {
public:
    static constexpr std::string_view NAME = "StartUpProxy";

    StartUpProxy();

    void addStartupAction(std::string_view actionId) { _data.requiredActionsToStart.emplace_back(actionId); }
    void confirmStartUpAction(std::string_view actionId) { _data.completedStartUpActions.emplace_back(actionId); }

    /// Ends the start-up and asks for the main menu.
    void startGame();
    bool isGameStarted() const { return _data.isGameStarted; }

    const StartUpDataVO& proxyData() const { return _data; }

private:
    StartUpDataVO _data;
};

} // namespace boxcar
