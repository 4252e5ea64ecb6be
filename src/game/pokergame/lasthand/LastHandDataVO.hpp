#pragma once

#include "records/CardDataVO.hpp"
#include "records/PlayerDataVO.hpp"

namespace boxcar {

/// One row of the last-hand sheet.
struct LastHandPlayerDataVO {
    /// How many of the first cards of `handArray` make the hand.
    int foundCardAmount = 0;
    /// What a paid seat got beyond its stake; 0 for a seat that got nothing.
    Chips cashWon = 0;
    /// From 1; equal hands share a rank.
    int rank = 0;
    int hatId = 0;
    PlayerGenderType gender = PlayerGenderType::MALE;
    /// The seat.
    int playerId = 0;
    PlayerType playerType = PlayerType::OPPONENT;
    /// The two hole cards.
    std::vector<CardDataVO> cardArray;
    /// The cards of the hand, then its kickers.
    std::vector<CardDataVO> handArray;
};

/// The previous hand, for the last-hand sheet.
struct LastHandDataVO {
    /// The board.
    std::vector<CardDataVO> cards;
    /// The seats that were still in at the end, the best hand first.
    std::vector<LastHandPlayerDataVO> players;
};

} // namespace boxcar
