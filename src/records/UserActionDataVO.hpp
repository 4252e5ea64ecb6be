#pragma once

#include "records/Chips.hpp"

namespace boxcar {

/// The request for the user's action.
struct UserActionDataVO {
    /// What a call costs; 0 when the user may check.
    Chips chipsRequired = 0;
    /// The smallest step of a raise.
    Chips minimalBet = 0;
};

} // namespace boxcar
