#pragma once

#include "records/DecisionType.hpp"
#include "records/PokerPlayerHouseDataVO.hpp"

#include <optional>

namespace boxcar {

/// One action as the views show it: the body of `PLAYER_MADE_DECISION`.
struct DecisionDataVO {
    /// The seat.
    int playerIndex = 0;
    /// A call of no chips arrives as a check.
    DecisionType action = DecisionType::FOLD;
    /// Which blind this is, on the decisions that the room itself sends for the blinds.
    std::optional<DecisionType> originalAction;
    /// The chips that the action added.
    Chips chipAmount = 0;
    HouseBetDataVO houseObj;
    /// The engine reported it, the user's own actions included, and waits for `REPORT_VIEW_FINISH`.
    bool fromAI = false;
    /// What the seat's box calls it, decided by the engine (`poker::tableWord`); for a blind, the blind.
    DecisionType tableWord = DecisionType::FOLD;
};

} // namespace boxcar
