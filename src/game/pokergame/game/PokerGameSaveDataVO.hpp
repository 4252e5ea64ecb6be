#pragma once

#include "game/pokergame/ai/PokerRoundDataVO.hpp"
#include "poker/PokerSave.hpp"
#include "records/PokerGameDataVO.hpp"

namespace boxcar {

/// The stored form of a running game. It shares the live records.
struct PokerGameSaveDataVO {
    static constexpr std::string_view ALIAS = "PokerGameSaveDataVO";

    Shared<PokerGameDataVO> currentGameData;
    Shared<PokerRoundDataVO> currentRound;
    Shared<poker::PokerSave> pokerSave;

    void fields(auto& field) {
        field("currentGameData", currentGameData);
        field("currentRound", currentRound);
        field("pokerSave", pokerSave);
    }
};

} // namespace boxcar
