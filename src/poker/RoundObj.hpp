#pragma once

#include "poker/cards/HandEvaluator.hpp"
#include "poker/cards/OddsEstimator.hpp"
#include "records/Chips.hpp"
#include "records/DecisionType.hpp"

#include <algorithm>
#include <map>
#include <optional>

namespace boxcar::poker {

/// Seats ranked by their hands.
struct Winners {
    /// The best hand first. Equal hands share a group, in seat order.
    std::vector<std::vector<int>> groups;
    /// By seat, for the best group of a showdown.
    std::map<int, FoundHandCards> foundHandCards;

    bool isBest(int seat) const { return !groups.empty() && std::ranges::count(groups.front(), seat) > 0; }

    void fields(auto& field) {
        field.array("groups", groups);
        field("foundHandCards", foundHandCards);
    }
};

enum class Bluff { NONE, PROBE, BAD_FUTURE, GOOD_FUTURE, STEAL, FAKING_HIGHER_CARD };

constexpr auto enumTexts(Bluff) {
    return std::to_array<std::string_view>({"", "probe", "badFuture", "goodFuture", "steal", "faking higher card"});
}

/// One seat on one street.
struct SeatAction {
    /// The last action as it was applied; ALL_IN when it left no chips.
    std::optional<DecisionType> action;
    /// Everything put in on this street.
    Chips bet = 0;
    Chips chipsAmountAsked = 0;
    /// The seat has acted; posting a blind is not acting.
    bool asked = false;
    int timesRaisedInTurn = 0;
    bool slowPlay = false;
    std::vector<ChanceEstimate> chance_array;
    Chips lastHouseValueBetted = 0;
    Bluff bluff = Bluff::NONE;

    void fields(auto& field) {
        field("action", action);
        field("bet", bet);
        field("chipsAmountAsked", chipsAmountAsked);
        field("asked", asked);
        field("timesRaisedInTurn", timesRaisedInTurn);
        field("slowPlay", slowPlay);
        field.array("chance_array", chance_array);
        field("lastHouseValueBetted", lastHouseValueBetted);
        field("bluff", bluff);
    }
};

/// The betting of one street.
struct TurnObj {
    /// The big blind, then the largest step of a raise. Callers keep to it; the engine does not insist.
    Chips minimalBet = 0;
    /// By seat.
    std::vector<SeatAction> actions_array;
    /// Whose turn it is. It may name a seat that has folded, until play goes on.
    int activePerson = NO_SEAT;
    Chips highestBet = 0;
    int highestBetOwner = 0;
    Chips highestBetStartTurn = 0;
    bool btnRaiseAvailable = false;
    int playersChecked = 0;
    int playersCalled = 0;
    int playersRaised = 0;
    /// The highest bet before the last raise.
    Chips previousHighestBet = 0;
    /// The ranking that is paid; empty until the hand is decided.
    Winners winner;

    void fields(auto& field) {
        field("minimalBet", minimalBet);
        field.array("actions_array", actions_array);
        field("activePerson", activePerson);
        field("highestBet", highestBet);
        field("highestBetOwner", highestBetOwner);
        field("highestBetStartTurn", highestBetStartTurn);
        field("btnRaiseAvailable", btnRaiseAvailable);
        field("playersChecked", playersChecked);
        field("playersCalled", playersCalled);
        field("playersRaised", playersRaised);
        field("previousHighestBet", previousHighestBet);
        field("winner", winner);
    }
};

/// One seat in one hand.
struct SeatHand {
    /// Has not folded.
    bool playing = true;
    /// Everything put in, houses included.
    Chips bet = 0;
    Chips bettedChips = 0;
    int timesRaised = 0;
    bool allIn = false;

    void fields(auto& field) {
        field("playing", playing);
        field("bet", bet);
        field("bettedChips", bettedChips);
        field("timesRaised", timesRaised);
        field("allIn", allIn);
    }
};

/// The street on which the user went all-in, and the seats that stayed in after that on the same street.
struct UserAllIn {
    Street state = Street::PREFLOP;
    std::vector<int> players;

    void fields(auto& field) {
        field("state", state);
        field.array("players", players);
    }
};

/// One hand, from the blinds to the payout.
struct RoundObj {
    Street state = Street::PREFLOP;
    /// The pot.
    Chips totalTableBet = 0;
    std::vector<CardDataVO> tableCards;
    /// The board drawn in advance, under beginner's luck.
    std::vector<CardDataVO> pickedTableCards;
    int playerDealing = 0;
    int playersPlayingAmount = 0;
    int playersAllInAmount = 0;
    /// In the order in which they went all-in.
    std::vector<int> playersAllIn_array;
    /// By seat; nothing for a seat that was not dealt in.
    std::vector<std::optional<SeatHand>> playersPlaying;
    /// Beginner's luck gives the user the best cards of this hand.
    bool playerWillWin = false;
    bool newBlinds = false;
    /// The seats of the blinds, and the first one to act before the flop.
    int smallBlind = 0, bigBlind = 0, startingPlayer = 0;
    /// The blinds of the level, whatever was posted.
    Chips smallBlindBet = 0, bigBlindBet = 0;
    Chips relevantBet = 0;
    std::vector<CardDataVO> deck;
    /// By seat: two cards, or none.
    std::vector<std::vector<CardDataVO>> playerCard;
    TurnObj turnObj;
    std::optional<UserAllIn> allin;
    /// The ranking at the moment when all-ins ended the betting.
    std::optional<Winners> winnersToBe;
    /// The user has lost everything in this hand.
    bool playerBusted = false;
    /// The pot has been divided; `finished` follows once the view has been told.
    bool paid = false;
    bool finished = false;
    bool leavePokerGameAtRoundFinished = false;

    // Part of the stored format, with no meaning in this game.
    std::vector<int> achievement, losers;
    Chips totalChips = 0;

    bool isDealtIn(int seat) const { return seat >= 0 && seat < std::ssize(playersPlaying) && playersPlaying[seat]; }
    bool isPlaying(int seat) const { return isDealtIn(seat) && playersPlaying[seat]->playing; }
    bool isAllIn(int seat) const { return isDealtIn(seat) && playersPlaying[seat]->allIn; }
    Chips stakeOf(int seat) const { return isDealtIn(seat) ? playersPlaying[seat]->bet : 0; }
    /// The unit in which the opponents measure bets.
    Chips referenceBlind() const { return std::max(relevantBet, bigBlindBet); }

    /// The seats that were dealt in, ascending.
    std::vector<int> dealtSeats() const;
    /// Those of them that have not folded.
    std::vector<int> playingSeats() const;

    void fields(auto& field) {
        field.array("achievement", achievement);
        field("state", state);
        field("totalTableBet", totalTableBet);
        field.array("tableCards", tableCards);
        field.array("pickedTableCards", pickedTableCards);
        field("playerDealing", playerDealing);
        field("playersPlayingAmount", playersPlayingAmount);
        field("playersAllInAmount", playersAllInAmount);
        field.array("playersAllIn_array", playersAllIn_array);
        field.array("playersPlaying", playersPlaying);
        field("playerWillWin", playerWillWin);
        field("newBlinds", newBlinds);
        field("smallBlind", smallBlind);
        field("bigBlind", bigBlind);
        field("startingPlayer", startingPlayer);
        field("smallBlindBet", smallBlindBet);
        field("bigBlindBet", bigBlindBet);
        field("relevantBet", relevantBet);
        field("totalChips", totalChips);
        field.array("deck", deck);
        field.array("playerCard", playerCard);
        field("turnObj", turnObj);
        field("allin", allin);
        field("winnersToBe", winnersToBe);
        field.array("losers", losers);
        field("playerBusted", playerBusted);
        field("paid", paid);
        field("finished", finished);
        field("leavePokerGameAtRoundFinished", leavePokerGameAtRoundFinished);
    }
};

} // namespace boxcar::poker
