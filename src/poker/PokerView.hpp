#pragma once

#include "poker/HandResult.hpp"
#include "records/UserActionDataVO.hpp"

namespace boxcar::poker {

/// A hand as it starts.
struct NewRound {
    /// The first seat to act.
    int playerId = 0;
    /// The seats of the blinds.
    int smallBlind = 0, bigBlind = 0;
    /// What they posted.
    Chips smallBlindBet = 0, bigBlindBet = 0;
    /// From 1.
    int roundNumber = 0;
    /// The seats that were dealt in.
    std::vector<int> filledSeats;
    Chips relevantBet = 0;
};

/// What the view has finished showing.
enum class ViewReport { NEXT_PLAYER, WINNER, ROUND_FINISHED };

constexpr auto enumTexts(ViewReport) {
    return std::to_array<std::string_view>({"nextPlayer", "winner", "roundFinished"});
}

/// Shows the board.
class PokerViewDealer {
public:
    virtual ~PokerViewDealer() = default;

    /// The new cards of a street, and the seats that turn theirs up. Answer: NEXT_PLAYER.
    virtual void dealState(Street state, const std::vector<CardDataVO>& cards, const ShowList& showCards) = 0;
};

/// Shows the game. After each visible step the engine does nothing until it is answered. The answer may be given from
/// inside the call; it then takes effect as soon as the call has returned.
class PokerView {
public:
    virtual ~PokerView() = default;

    virtual PokerViewDealer& dealer() = 0;

    /// A new game is about to deal its first hand.
    virtual void activate() = 0;
    /// Takes the place of `activate` for a stored game. Answer: WINNER if its hand is finished, else NEXT_PLAYER.
    virtual void startPokerGameFromSave(const PokerSave& pokerSave) = 0;
    /// The blinds are posted and the cards dealt. Answer: NEXT_PLAYER.
    virtual void showNewRound(const NewRound& round) = 0;

    virtual void showActivePlayer(int seat) = 0;
    virtual void hideActivePlayer() = 0;

    /// The user's choices, in the words the table will use for them. Answer: `processPlayerAction` for the user's seat.
    virtual void askUsersAction(const UserActionDataVO& offer) = 0;
    /// An action has been applied; `tableWord` is what the seat's box calls it. Answer: NEXT_PLAYER.
    virtual void showPlayersDecisionRequest(int seat, DecisionType action, Chips chipAmount,
                                            const HouseBetDataVO& houseObj, DecisionType tableWord) = 0;
    /// The user is about to fold.
    virtual void checkForBigLaydown() = 0;

    /// Everybody but the user has folded. Answer: `showHideResult`.
    virtual void askShowHideCards() = 0;
    /// The pot has been paid. Answer: WINNER.
    virtual void showWinner(const HandResult& result) = 0;

    /// A waiting opponent has sat down, and no hand was dealt. Answer: WINNER.
    virtual void addNextOpponent(const std::shared_ptr<PlayerDataVO>& player) = 0;
    virtual void finishPokerGame() = 0;
};

} // namespace boxcar::poker
