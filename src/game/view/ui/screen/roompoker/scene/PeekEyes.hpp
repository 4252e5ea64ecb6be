#pragma once

#include "base/Object.hpp"
#include "records/Chips.hpp"

#include <map>
#include <string_view>

namespace boxcar {

class DiamondBox;
class Image;
class Sprite;
class Table;
class TableSeats;

/// Paying diamonds for a look at an opponent's cards: an eye on each hand that may be chosen, a cancel button and
/// the count of diamonds. Its events are dispatched on the scene itself.
class PeekEyes {
public:
    /// The data is the seat.
    static constexpr std::string_view PEEK_EYE_SELECTED = "peekeyeselected";
    static constexpr std::string_view CANCEL_PEEK_EYE = "cancelPeekEye";

    PeekEyes(Table& table, const TableSeats& seats) : _table(table), _seats(seats) {}

    /// Gives the seat a closed eye.
    void initializePeek(int seat);
    /// Also locks every figure, so that a tap reaches the eye.
    void showPeekEye(int seat);
    void closePeekEye(int seat);
    void closeOtherPeekEyes(int seat);
    void closeAllPeekEyes() { closeOtherPeekEyes(NO_SEAT); }

    void showCancelPeek();
    void removeDiamondCancelButton();

    void setDiamondIndicator(int total);
    /// Does nothing while no count is shown.
    void updateDiamondIndicator(int total);
    void hideDiamondIndicator();

private:
    struct Eye {
        Ptr<Sprite> container;
        Ptr<Image> image;
    };

    void handleCancelConsumeTap();

    Table& _table;
    const TableSeats& _seats;
    std::map<int, Eye> _eyes;
    Ptr<Sprite> _cancelHolder;
    Ptr<DiamondBox> _diamonds;
};

} // namespace boxcar
