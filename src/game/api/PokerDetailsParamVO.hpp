#pragma once

#include <string>

namespace boxcar {

/// The parameter of the service action `POKER_STARTED`.
struct PokerDetailsParamVO {
    std::string cityName;
    std::string pokerState;
};

} // namespace boxcar
