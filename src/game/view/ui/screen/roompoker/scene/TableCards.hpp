#pragma once

#include "base/Geometry.hpp"
#include "base/Object.hpp"
#include "records/Street.hpp"

#include <array>
#include <map>
#include <vector>

namespace boxcar {

class PokerCard;
class Table;
struct PositionDataVO;

/// The hole cards and the board: they wait, hidden, at the dealer, fly to their places and come back.
/// What they show is up to their slots' mediators.
class TableCards {
public:
    using Pair = std::array<Ptr<PokerCard>, 2>;

    /// The seconds that hole cards, and the board, take to fly back.
    static constexpr double FOLD_DURATION = 0.6, BOARD_BACK_DURATION = 0.7;

    /// The place on the board of a street's first card.
    static int firstIndexOf(DealerState street);

    explicit TableCards(Table& table) : _table(table) {}

    /// The next card of the board: three for the flop, the turn, the river.
    void addDealerCard(const Ptr<PokerCard>& card);
    void addPlayerCards(const Pair& cards, int seat);

    /// Goes twice round the seats. Reports `DEALER_SEND_CARD` for each card, then `CARDS_DEAL_ANIMATION_COMPLETED`.
    void playDealCardsToPlayersAnimation(int dealStartSeat, std::vector<int> filledSeats);
    /// Reports `DEALER_SEND_CARD` for each card, then `DEALER_FLOP_COMPLETE`.
    void playDealerCardsToFlopAreaAnimation(DealerState state);

    /// With `showFolded`, dimmed copies stay behind until `removeFoldedCopies`.
    void playFoldCardAnimation(int seat, bool showFolded = false);
    void removeFoldedCopies();
    /// Dims the seat's cards where they lie.
    void foldIt(int seat);
    void clearDealerCardsAnimation();

    // Without a flight, for a hand that is restored.
    void placeDealerCards(std::size_t count);
    void placeCardToPlayer(int seat);

    void clear();

private:
    Point cardOrigin() const;
    PositionDataVO layoutPlace(int seat, std::size_t order) const;
    PositionDataVO holePlace(int seat, std::size_t order) const;
    PositionDataVO boardPlace(std::size_t index) const;
    void waitAtDealer(PokerCard& card) const;
    void dealBoardCard(std::size_t index, double delay);
    void tweenCard(const Ptr<PokerCard>& card, const PositionDataVO& target);
    void takeBack(const Ptr<PokerCard>& card, double seconds);
    void leaveCopy(const PokerCard& card, const PositionDataVO& place);

    Table& _table;
    std::vector<Ptr<PokerCard>> _board;
    std::map<int, Pair> _holeCards;
    std::vector<Ptr<PokerCard>> _foldedCopies;
};

} // namespace boxcar
