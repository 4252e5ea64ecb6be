#pragma once

#include "records/CardDataVO.hpp"
#include "records/PlayerDataVO.hpp"

#include <map>

namespace boxcar {

/// One hand as it starts, and its board as it grows: the body of `ROUND_STARTED`.
struct PokerRoundDataVO {
    static constexpr std::string_view ALIAS = "PokerRoundDataVO";

    /// The first seat to act.
    int playerId = 0;
    int smallBlindSeat = 0;
    int bigBlindSeat = 0;
    /// What the blinds posted, which may be less than was due.
    Chips smallBlindBet = 0;
    Chips bigBlindBet = 0;
    /// From 1.
    int roundNumber = 0;
    /// Ascending.
    std::vector<int> filledSeats;
    Chips relevantBet = 0;
    /// The seat with the button.
    int playerDealing = 0;
    /// The hole cards of every filled seat.
    std::map<int, PokerPlayerCards> playerCardList;
    PlayerList otherTablePlayers;
    /// The board, in dealing order.
    std::vector<CardDataVO> dealerCardList;

    void fields(auto& field) {
        field("playerId", playerId);
        field("smallBlindSeat", smallBlindSeat);
        field("bigBlindSeat", bigBlindSeat);
        field("smallBlindBet", smallBlindBet);
        field("bigBlindBet", bigBlindBet);
        field("roundNumber", roundNumber);
        field.array("filledSeats", filledSeats);
        field("relevantBet", relevantBet);
        field("playerDealing", playerDealing);
        field("playerCardList", playerCardList);
        field("otherTablePlayers", otherTablePlayers);
        field("dealerCardList", dealerCardList);
    }
};

} // namespace boxcar
