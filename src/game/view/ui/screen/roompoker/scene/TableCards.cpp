/*
 * Moves a poker hand's cards between the dealer and their places on the table. Cards are added
 * first, hidden at the dealer, and kept by seat or board index; the play methods then look them up
 * there, so a seat or index that was not added throws. Timing goes through the shared table clock,
 * and targets are worked out from the layout. A card that flies back is hidden on landing but
 * stays in its list until clear.
 */
#include "game/view/ui/screen/roompoker/scene/TableCards.hpp"

#include "base/Numbers.hpp"
#include "game/view/ui/screen/BaseScreenLayer.hpp"
#include "game/view/ui/screen/roompoker/PokerRoomScreen.hpp"
#include "game/view/ui/screen/roompoker/element/PokerCard.hpp"
#include "game/view/ui/screen/roompoker/scene/Table.hpp"

namespace boxcar {

namespace {

// Seconds.
constexpr double CARD_FLIGHT = 0.3;
// With four seats the eight hole cards take off from 1 to 2.05 seconds, and the deal is reported
// at 2.2, while the last card is still in the air.
constexpr double DEAL_START = 1, DEAL_STEP = 0.15;
// At full pace the flop cards take off at 1, 1.3 and 1.6 seconds. The report at 1.9 falls together
// with the last landing.
constexpr double BOARD_START = 1, BOARD_STEP = 0.3;

constexpr int FLOP_SIZE = 3;

/// From the dealer's seat, under the hat.
constexpr Point ORIGIN_OFFSET{-10, -36};
constexpr Point FLOP_OFFSET{-10, 6};
/// An enlarged first card moves aside, so that the second covers less of it.
constexpr double ENLARGED_SHIFT = -2;

constexpr double FOLDED_COPY_ALPHA = 0.4, DIMMED_ALPHA = 0.3;

} // namespace

// The flop gives 0, the turn 3 and the river 4. Any other state gives 0 as well, so callers must
// check the street themselves.
int TableCards::firstIndexOf(DealerState street) {
    return street == DealerState::TURN ? FLOP_SIZE : street == DealerState::RIVER ? FLOP_SIZE + 1 : 0;
}

void TableCards::addDealerCard(const Ptr<PokerCard>& card) {
    waitAtDealer(*card);
    _board.push_back(_table.layers().dealerCards->addChild(card));
}

void TableCards::addPlayerCards(const Pair& cards, int seat) {
    for (const auto& card : cards)
        waitAtDealer(*_table.layers().table->addChild(card));
    _holeCards[seat] = cards;
}

// The list is taken by value because it is rotated here. With seats 0, 1, 3, 4 and a start at 3
// the order becomes 3, 4, 0, 1. A start seat that is not in the list leaves the order as it was.
void TableCards::playDealCardsToPlayersAnimation(int dealStartSeat, std::vector<int> filledSeats) {
    std::ranges::rotate(filledSeats, std::ranges::find(filledSeats, dealStartSeat));
    double delay = DEAL_START;
    for (const std::size_t order : {0, 1})
        for (const int seat : filledSeats) {
            // The target is computed at take-off, not now, because holePlace depends on whether
            // the card is open and enlarged at that moment.
            _table.after(delay, [this, seat, order] { tweenCard(_holeCards.at(seat)[order], holePlace(seat, order)); });
            delay += DEAL_STEP;
        }
    _table.reportAfter(delay, PokerRoomScreen::CARDS_DEAL_ANIMATION_COMPLETED);
}

// The turn and the river take off at once, and the starting wait then only delays the report. A
// state that is no board street moves no card but still reports, so a listener is not left
// waiting.
void TableCards::playDealerCardsToFlopAreaAnimation(DealerState state) {
    double delay = _table.shortenedWait(BOARD_START);
    if (state == DealerState::FLOP) {
        for (int index = 0; index < FLOP_SIZE; ++index) {
            dealBoardCard(index, delay);
            delay += _table.shortenedWait(BOARD_STEP);
        }
    } else if (state == DealerState::TURN || state == DealerState::RIVER) {
        dealBoardCard(firstIndexOf(state), 0);
    }
    _table.reportAfter(delay, PokerRoomScreen::DEALER_FLOP_COMPLETE);
}

void TableCards::dealBoardCard(std::size_t index, double delay) {
    // A board card shows at the dealer during its wait, while a hole card stays hidden until
    // tweenCard starts its flight.
    _board.at(index)->setVisible(true);
    _table.after(delay, [this, index] { tweenCard(_board[index], boardPlace(index)); });
}

// The layout gives angles in degrees and the flight needs radians. The event carries only x and y
// of the target, without the angle.
void TableCards::tweenCard(const Ptr<PokerCard>& card, const PositionDataVO& target) {
    card->setVisible(true);
    _table.scene().dispatchOnOwner(PokerRoomScreen::DEALER_SEND_CARD, PositionDataVO{target.x, target.y});
    _table.fly(card, CARD_FLIGHT, {.x = target.x, .y = target.y, .rotation = toRadians(target.r)});
}

void TableCards::playFoldCardAnimation(int seat, bool showFolded) {
    const auto& cards = _holeCards.at(seat);
    for (std::size_t order = 0; order < cards.size(); ++order) {
        // Undoes the dimming of foldIt, so that the card flies back at full strength.
        cards[order]->setAlpha(1);
        takeBack(cards[order], FOLD_DURATION);
        if (showFolded)
            leaveCopy(*cards[order], layoutPlace(seat, order));
    }
}

// The copy is a new card with the same face, since the original is on its way to the dealer. It
// lies at the plain layout place, without the shift that holePlace may add.
void TableCards::leaveCopy(const PokerCard& card, const PositionDataVO& place) {
    const auto copy = _table.layers().table->add<PokerCard>();
    copy->showCardFace(card.cardNumber(), card.cardType());
    copy->setAlpha(FOLDED_COPY_ALPHA);
    placeAt(*copy, place);
    _foldedCopies.push_back(copy);
}

void TableCards::removeFoldedCopies() {
    // The list is emptied before the copies are disposed, so a second call finds nothing to do.
    for (const auto& copy : std::exchange(_foldedCopies, {}))
        copy->dispose();
}

void TableCards::foldIt(int seat) {
    for (const auto& card : _holeCards.at(seat))
        card->setAlpha(DIMMED_ALPHA);
}

void TableCards::clearDealerCardsAnimation() {
    for (const auto& card : _board)
        takeBack(card, BOARD_BACK_DURATION);
}

// The new flight replaces one still under way, so a card can be called back before it has arrived.
// Hiding waits for the landing, or the card would vanish from its place.
void TableCards::takeBack(const Ptr<PokerCard>& card, double seconds) {
    const Point origin = cardOrigin();
    _table.fly(card, _table.shortenedFlight(seconds),
               {.x = origin.x, .y = origin.y, .rotation = 0, .onComplete = [card] { card->setVisible(false); }});
}

void TableCards::placeDealerCards(std::size_t count) {
    // The count is capped by the cards added so far: asking for five with three on the board
    // places three.
    for (std::size_t index = 0; index < std::min(count, _board.size()); ++index) {
        placeAt(*_board[index], boardPlace(index));
        _board[index]->setVisible(true);
    }
}

void TableCards::placeCardToPlayer(int seat) {
    const auto& cards = _holeCards.at(seat);
    for (std::size_t order = 0; order < cards.size(); ++order) {
        placeAt(*cards[order], holePlace(seat, order));
        cards[order]->setVisible(true);
    }
}

// Only lets go of the pointers. The cards are not disposed or taken from their layers here.
void TableCards::clear() {
    _board.clear();
    _holeCards.clear();
    _foldedCopies.clear();
}

void TableCards::waitAtDealer(PokerCard& card) const {
    card.setPosition(cardOrigin());
    card.setVisible(false);
}

// The last entry of the player positions is the dealer's, so the layout must be loaded and that
// order kept.
Point TableCards::cardOrigin() const {
    return pointOf(_table.layout().playerPositionList.back()) + ORIGIN_OFFSET;
}

PositionDataVO TableCards::layoutPlace(int seat, std::size_t order) const {
    const auto& places = _table.layout().cardPositionList.at(seat);
    return order == 0 ? places.cardFirst : places.cardSecond;
}

PositionDataVO TableCards::holePlace(int seat, std::size_t order) const {
    auto place = layoutPlace(seat, order);
    if (const auto& card = *_holeCards.at(seat)[order]; order == 0 && !card.cardClosed() && card.cardScale() > 1)
        place.x += ENLARGED_SHIFT;
    return place;
}

PositionDataVO TableCards::boardPlace(std::size_t index) const {
    const Point flop = pointOf(_table.layout().flopAreaPosition) + FLOP_OFFSET;
    // Cards lie edge to edge, spaced by their own width. With a layout x of 300 and cards 50 wide,
    // index 3 lands at 300 - 10 + 150 = 440.
    return {flop.x + static_cast<double>(index) * _board[index]->cardWidth(), flop.y};
}

} // namespace boxcar
