#pragma once

#include "poker/HandResult.hpp"
#include "poker/table/TableBalancing.hpp"

namespace boxcar::poker {

/// The participants who do not sit with the user. The other tables of a tournament play no cards: they lose players
/// to a countdown and shuffle their chips about. In a big-asset game the others simply wait for a seat.
class SideTables {
public:
    SideTables(PokerSave& save, Random& random) : _save(save), _random(random) {}

    /// Fills as many whole tables as the people make; the rest take no part.
    void form(PlayerList people);
    /// Runs the countdowns on by one action at the user's table.
    void increaseOtherTableActions();
    /// Plays a hand at each table and balances the tables, adding to the leavers and newcomers of the user's hand.
    void finishHand(HandResult& result);
    /// Puts the first waiting opponent on the highest empty seat.
    std::shared_ptr<PlayerDataVO> addOtherOpponenttoGame();

private:
    void adjustOtherTable(OtherTable& table);
    void drawCountdown(OtherTable& table);
    void shareOutEvenly(OtherTable& table);
    void devideOtherTableMoney(OtherTable& table, Chips chipsFromLoser = 0);
    void procesmoveArraysMove(TableMove move, HandResult& result);
    void addPlayersFromOtherTable(OtherTable& from, int fromIndex, HandResult& result);
    void moveFromUsersTable(OtherTable& to, int toIndex, HandResult& result);
    void dropEmptyTables();

    PokerSave& _save;
    Random& _random;
};

} // namespace boxcar::poker
