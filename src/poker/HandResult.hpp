#pragma once

#include "poker/PokerSave.hpp"
#include "records/EmotionCollection.hpp"
#include "records/ShowCardEntry.hpp"

namespace boxcar::poker {

/// A seat that gets chips or houses from the pot, if only its own uncalled bet.
struct Payee {
    /// The seat.
    int id = 0;
    /// Its whole stake in the hand.
    Chips betted = 0;
    Chips addChips = 0;
    int houseAmount = 0;
    Chips houseValue = 0;
    /// Only for the best hand of a showdown.
    std::optional<FoundHandCards> foundHandCards;
    Chips bounty = 0;
    /// The group of the ranking that the seat was paid in, when the pot was split or had a side pot.
    std::optional<int> winnerSpot;
};

enum class LeaveReason { BUSTED, SWITCH, CHOICE };

struct Leaver {
    LeaveReason reason = LeaveReason::BUSTED;
    /// The seat.
    int position = 0;
    /// The player's id.
    int id = 0;
};

/// The end of a hand, as the view is told it.
struct HandResult {
    /// In seat order.
    std::vector<Payee> payees;
    std::vector<Leaver> leavers;
    /// The players who have come over from other tables.
    ConstPlayerList newcomers;
    ShowList showCards;
    /// The seats with the best hand.
    std::vector<int> mainWinners;
    /// A hand below the best one was paid too.
    bool sidePot = false;
    StackCollection stackCollection;
    EmotionCollection emotionCollection;
    /// When the user is a main winner, the seats that lost the showdown.
    std::vector<int> seatIndexesThatTheUserWonFrom;
    bool userIsMainWinner = false;
};

/// One seat that was still in at the end of the last hand.
struct LastHandResult {
    /// From 1; equal hands share a place.
    int place = 0;
    std::vector<CardDataVO> holeCards;
    BestHand bestHand;
    /// What a paid seat got beyond its stake, which may be negative; 0 for a seat that got nothing.
    Chips cashwon = 0;
    int hatid = 0;
    PlayerGenderType gender = PlayerGenderType::MALE;
    bool user = false;
    /// The seat.
    int playerId = 0;
    /// An uncontested winner chose not to show.
    bool hideCards = false;
};

struct LastPlayedHand {
    std::vector<CardDataVO> tableCards;
    /// The best hand first.
    std::vector<LastHandResult> results;
};

} // namespace boxcar::poker
