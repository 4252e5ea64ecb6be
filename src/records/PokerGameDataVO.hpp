#pragma once

#include "records/CardDataVO.hpp"
#include "records/PlayerDataVO.hpp"
#include "records/PokerGameTypes.hpp"
#include "records/TableDataVO.hpp"

namespace boxcar {

/// A fixed deal.
struct FixedRoundCardListDataVO {
    /// By seat.
    std::vector<PokerPlayerCards> playerCards;
    /// The flop, the turn and the river.
    std::vector<CardDataVO> tableCards;

    void fields(auto& field) {
        field("playerCards", playerCards);
        field("tableCards", tableCards);
    }
};

/// A seat whose hole cards the user has peeked at.
struct PlayerCheatDataVO {
    static constexpr std::string_view ALIAS = "PlayerCheatDataVO";

    int seatId = 0;
    int openedCardCount = 0;

    void fields(auto& field) {
        field("seatId", seatId);
        field("openedCardCount", openedCardCount);
    }
};

/// The definition of one poker game.
struct PokerGameDataVO {
    static constexpr std::string_view ALIAS = "PokerGameDataVO";

    PokerGameTypes type = PokerGameTypes::TUTORIAL_GAME;
    /// The player seats at the user's table.
    int playerSeatAmount = 0;
    /// The participants at all tables.
    int totalPlayer = 0;
    Shared<PlayerDataVO> dealer;
    /// The name of the room's background.
    std::string roomData;
    /// The first `playerSeatAmount` sit at the user's table, each at its own `seat`; the rest play elsewhere or wait.
    PlayerList participatingPeople;
    /// The first level of the blind ladder.
    int blind = 0;
    Chips buyIn = 0;
    int buyInWildCard = 0;
    TableDataVO tableData;
    /// The design of the card backs.
    int cardDeckId = 0;
    /// The text key shown when the table is ready, if any.
    std::string initialMessage;
    /// The text key shown when a waiting opponent sits down.
    std::string newPlayersWarningMessage;
    int cityId = 0;
    /// The button moves on from this seat before the first hand.
    int dealingPlayer = 0;
    /// Without it the deal is random.
    std::optional<FixedRoundCardListDataVO> fixedCards;
    bool allCardsAreOpen = false;
    std::vector<PlayerCheatDataVO> cheatUsedPlayerDatas;

    // The engine copies these into its state; this game sets none of them.
    std::optional<Chips> totalCash;
    std::optional<std::string> subGameType;
    std::optional<std::string> city;

    void fields(auto& field) {
        field("type", type);
        field("playerSeatAmount", playerSeatAmount);
        field("totalPlayer", totalPlayer);
        field("dealer", dealer);
        field("roomData", roomData);
        field("participatingPeople", participatingPeople);
        field("blind", blind);
        field("buyIn", buyIn);
        field("buyInWildCard", buyInWildCard);
        field("tableData", tableData);
        field("cardDeckId", cardDeckId);
        field("initialMessage", initialMessage);
        field("newPlayersWarningMessage", newPlayersWarningMessage);
        field("cityId", cityId);
        field("dealingPlayer", dealingPlayer);
        field("fixedCards", fixedCards);
        field("allCardsAreOpen", allCardsAreOpen);
        field("cheatUsedPlayerDatas", cheatUsedPlayerDatas);
        field("totalCash", totalCash);
        field("subGameType", subGameType);
        field("city", city);
    }
};

} // namespace boxcar
