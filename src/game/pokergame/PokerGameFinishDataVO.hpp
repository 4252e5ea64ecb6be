#pragma once

#include "records/PokerGameTypes.hpp"

#include <optional>
#include <string>

namespace boxcar {

/// The result of a finished game.
struct PokerGameFinishDataVO {
    bool isLost = false;
    std::optional<PokerGameTypes> gameType;
    /// The user's final place.
    int rank = 0;
    int wildCardWonAmount = 0;
    int wildCardLostAmount = 0;
    int chipsWonAmount = 0;
    int chipsLostAmount = 0;
    int diamondWonAmount = 0;
    /// Already translated.
    std::string finishMessage;
};

} // namespace boxcar
