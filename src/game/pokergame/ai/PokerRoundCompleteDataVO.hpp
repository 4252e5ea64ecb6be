#pragma once

#include "game/pokergame/ai/PokerPlayerStates.hpp"
#include "records/CardDataVO.hpp"
#include "records/EmotionCollection.hpp"
#include "records/PlayerDataVO.hpp"

namespace boxcar {

/// One paid seat of a hand.
struct PokerGameWinnerDataVO {
    /// The chips that the seat gets from the pot.
    Chips chipGainedPlayerList = 0;
    /// Its whole stake in the hand, houses included.
    Chips bettedChipAmount = 0;
    /// The cards that make its hand, without kickers; empty unless it held the best hand at a showdown.
    std::vector<CardDataVO> foundHandCards;
    int houseAmount = 0;
    Chips houseValue = 0;
    int seatId = NO_SEAT;
    std::optional<int> winnerSpot;
};

/// The result of one hand: the body of `ROUND_COMPLETED`.
struct PokerRoundCompleteDataVO {
    /// The paid seats that held the best hand.
    std::vector<PokerGameWinnerDataVO> winnerList;
    /// Every seat that gets something, if only its own uncalled bet; ascending.
    std::vector<PokerGameWinnerDataVO> chipGainedPlayerList;
    /// The seats of those who leave the table.
    std::vector<int> leaverList;
    /// The players who come over from other tables.
    ConstPlayerList newbeeList;
    /// The seats that turn their cards up, in the order of revealing.
    std::vector<int> showCardList;
    /// A hand below the best one was paid too.
    bool sidePot = false;
    SeatStates seatStates;
    bool userIsMainWinner = false;
    /// The player ids of the leavers, in the order of `leaverList`.
    std::vector<int> leaverIdList;
    EmotionCollection emotionCollection;
    std::vector<int> seatIndexesThatTheUserWonFrom;
    /// The seats with the best hand.
    std::vector<int> mainWinners;
};

} // namespace boxcar
