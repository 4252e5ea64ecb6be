#pragma once

#include "base/Geometry.hpp"
#include "base/Object.hpp"
#include "records/Chips.hpp"

#include <functional>
#include <string_view>

namespace boxcar {

class PokerGameBetField;
class Table;
class TableSeats;

/// The way of the chips and house keys: from a player to the bet field, from there to the pile in the middle when
/// the hand is over, and from the pile to the winners.
class TableChips {
public:
    /// In seconds.
    static constexpr double FLIGHT_DURATION = 0.7;

    TableChips(Table& table, const TableSeats& seats) : _table(table), _seats(seats) {}

    /// Puts the pile on the table, hidden.
    void init();

    /// The bet field appears when the chip lands.
    void playIncreaseChipAnimation(int seat);
    void playIncreaseKeyAnimation(int seat, int keys);
    /// Without a flight, for a hand that is restored.
    void placeChipsToPlayer(int seat, Chips amount);

    /// Reports `ALL_CHIPS_JOINED`, even if nothing was bet.
    void joinAllChips();

    void sendChiptoWinnerAnimation(int seat);
    void sendKeytoWinnerAnimation(int seat);
    void hidePile();

private:
    void joinPile(const Ptr<PokerGameBetField>& field);
    void sendFromPile(std::string_view texture, int seat);
    void send(std::string_view texture, Point from, Point to, std::function<void()> onLanding = {});

    Table& _table;
    const TableSeats& _seats;
    Ptr<PokerGameBetField> _joinedChips;
};

} // namespace boxcar
