#pragma once

#include "base/Object.hpp"
#include "game/pokergame/PokerGameFinishDataVO.hpp"
#include "game/pokergame/ai/PokerRoundDataVO.hpp"
#include "game/pokergame/game/GameSpec.hpp"
#include "game/pokergame/game/WildCardGameSpec.hpp"
#include "records/PokerGameDataVO.hpp"

namespace boxcar {

class Global;
struct PokerGameSaveDataVO;

namespace poker {
class PokerModel;
}

/// The flags and tables of poker play. The records of the game, its hand and its engine are the proxy's own, and
/// reach others only to read.
struct PokerGameProxyDataVO {
    static constexpr std::string_view ALIAS = "PokerGameProxyDataVO";

    /// Null until the proxy is initialised. Only read through here: the proxy writes to the registry itself.
    const Global* aiGlobal = nullptr;
    /// The user has chosen to fold and skip: the rest of this hand runs without delays.
    bool isRoundSkipped = false;
    /// From level 1.
    std::vector<GameSpec> gameSpecs;
    WildCardGameSpecs wildCardGameSpecs;
    /// A quick game is neither saved nor charged.
    bool isQuickPokerModeOn = false;
    std::optional<PokerGameFinishDataVO> finishedGameData;
    /// The user leaves when the next hand starts.
    bool isUserDecideToLeaveTable = false;
    /// The user left in the middle of the game.
    bool userJustDecidedToLeaveTheTableNow = false;
    /// The game is over, and its finish message is due when the trophies are done.
    bool isReadyToLeaveRoom = false;
    /// False while a lesson's script, not the engine, decides what happens next.
    bool useAIForDecisions = true;

    /// Only its name is reserved: what is stored of a game is a `PokerGameSaveDataVO`.
    void fields(auto&) {}
};

} // namespace boxcar
