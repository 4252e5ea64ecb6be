#pragma once

#include "poker/RoundObj.hpp"
#include "poker/player/model/PlayerModel.hpp"
#include "records/PokerGameTypes.hpp"

namespace boxcar::poker {

struct ActionCounts {
    int folded = 0, checked = 0, called = 0, raised = 0, reRaised = 0, total = 0;

    void fields(auto& field) {
        field("folded", folded);
        field("checked", checked);
        field("called", called);
        field("raised", raised);
        field("reRaised", reRaised);
        field("total", total);
    }
};

/// How a player has acted over the whole game.
struct SeatMemory {
    /// By `Street`.
    std::array<ActionCounts, 4> streets;
    ActionCounts total;

    void fields(auto& field) {
        for (std::size_t street = 0; street < streets.size(); ++street)
            field(enumTexts(Street{})[street], streets[street]);
        field("total", total);
    }
};

/// A player's moods, each from 0 to 100.
struct PlayerBehavior {
    double irritation = 0;
    double onFire = 0;
    double nervous = 0;
    /// The last increase of irritation in this hand.
    double altIrritation = 0;

    void fields(auto& field) {
        field("irritation", irritation);
        field("onFire", onFire);
        field("nervous", nervous);
        field("altIrritation", altIrritation);
    }
};

/// The seats with short and with big stacks.
struct StackCollection {
    std::vector<int> low;
    std::vector<int> high;

    void fields(auto& field) {
        field.array("low", low);
        field.array("high", high);
    }
};

/// A simulated table of a tournament.
struct OtherTable {
    /// All chips at the table.
    Chips stack = 0;
    PlayerList players;
    int tableNumber = 0;
    /// The actions at the user's table until this one loses a player; 0 when it will lose none.
    int nextTableAction = 0;

    void fields(auto& field) {
        field("stack", stack);
        field.array("players", players);
        field("tableNumber", tableNumber);
        field("nextTableAction", nextTableAction);
    }
};

/// The whole state of a game. Only the engine writes it.
struct PokerSave {
    PokerGameTypes type = PokerGameTypes::TUTORIAL_GAME;
    int tableSeatAmount = 0;
    int userIsAtSeat = NO_SEAT;
    /// The participants at all tables when the game began.
    int startPlayerAmount = 0;
    int roundsStarted = 0;
    /// The level of the blind ladder.
    int blind = 0;
    /// The seat with the button.
    int playerDealing = 0;

    /// By seat; null for an empty one.
    SharedList<PlayerModel> players;
    std::vector<SeatMemory> memory;
    std::vector<PlayerBehavior> playerBehavior;
    /// The seats with a player, ascending.
    std::vector<int> filledSeats;

    WritableList<OtherTable> otherTable;
    /// The opponents who wait for a seat.
    PlayerList otherPlayers;
    /// Where a busted user finished a tournament.
    std::optional<int> playerPlace;

    /// The hand in progress, or the last one played.
    std::optional<RoundObj> roundObj;

    // Part of the stored format, with no meaning in this game.
    StackCollection ShortAndBickStack;
    PokerGameTypes tableType = PokerGameTypes::TUTORIAL_GAME;
    std::optional<Chips> totalCash;
    std::optional<std::string> subGameType, city;

    /// The hand; throws before the first one.
    RoundObj& round() { return roundObj.value(); }
    const RoundObj& round() const { return roundObj.value(); }

    /// False once the user has left the seat, also when somebody else has taken it.
    bool isUser(int seat) const;
    /// At all tables; those who wait for a seat do not count.
    int countPlayers() const;

    /// Seats a player at the record's own seat, with a fresh memory and fresh moods. One without a name is turned away.
    void setPlayerModel(const std::shared_ptr<PlayerDataVO>& player, Random& random);
    void removePlayerAtSeat(int seat);
    void setFilledSeats();

    void fields(auto& field) {
        field("ShortAndBickStack", ShortAndBickStack);
        field.array("memory", memory);
        field.array("playerBehavior", playerBehavior);
        field("roundsStarted", roundsStarted);
        field("totalCash", totalCash);
        field("tableType", tableType);
        field("subGameType", subGameType);
        field("city", city);
        field("startPlayerAmount", startPlayerAmount);
        field("tableSeatAmount", tableSeatAmount);
        field("userIsAtSeat", userIsAtSeat);
        field.array("otherTable", otherTable);
        field.array("otherPlayers", otherPlayers);
        field("type", type);
        field("blind", blind);
        field("playerDealing", playerDealing);
        field.array("players", players);
        field.array("filledSeats", filledSeats);
        field("playerPlace", playerPlace);
        field("roundObj", roundObj);
    }
};

} // namespace boxcar::poker
