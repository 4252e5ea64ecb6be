#pragma once

#include "game/system/ApplicationDataProxy.hpp"

namespace boxcar {

/// The game's own note that it has been rated: a bit of the install record.
class RateProxy final : public Proxy {
public:
    static constexpr std::string_view NAME = "RateProxy";

    RateProxy() : Proxy(NAME) {}

    void init() { _applicationData = share(&proxy<ApplicationDataProxy>()); }

    bool isRated() const { return require(_applicationData).hasState(ApplicationState::GAME_RATED); }
    void setRated(bool rated) {
        if (rated)
            require(_applicationData).addState(ApplicationState::GAME_RATED);
        else
            require(_applicationData).removeState(ApplicationState::GAME_RATED);
    }

private:
    Ptr<ApplicationDataProxy> _applicationData;
};

} // namespace boxcar
