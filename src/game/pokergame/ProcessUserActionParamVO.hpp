#pragma once

#include "records/DecisionType.hpp"
#include "records/PokerPlayerHouseDataVO.hpp"

namespace boxcar {

/// One seat's action on its way into the engine: the body of `PROCESS_USER_ACTION`.
struct ProcessUserActionParamVO {
    DecisionType action = DecisionType::FOLD;
    /// The chips that the action adds, houses not counted.
    Chips chipAmount = 0;
    int seat = 0;
    HouseBetDataVO houseBet;
};

} // namespace boxcar
