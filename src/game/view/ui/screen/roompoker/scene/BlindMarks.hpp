#pragma once

#include "base/Object.hpp"

namespace boxcar {

class Image;
class Table;

/// The dealer's button and the marks of the two blinds, which glide round the table from hand to hand.
class BlindMarks {
public:
    explicit BlindMarks(Table& table) : _table(table) {}

    void init();
    /// In the first hand they hurry to their places.
    void updateBlindMarks(int dealerSeat, int smallBlindSeat, int bigBlindSeat, int roundNumber);

private:
    Table& _table;
    Ptr<Image> _smallBlind, _bigBlind, _dealer;
};

} // namespace boxcar
