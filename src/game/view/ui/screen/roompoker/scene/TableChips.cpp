/*
 * Flies chips and house keys between players, bet fields and the pile in the middle. Each flight
 * is a throwaway image made by send, and the change it stands for, such as showing a field or
 * raising the pile, runs in a landing callback. Seats are looked up through TableSeats, and a seat
 * lacking a needed part is passed over. The pile is made in init, which needs the table's layout
 * and must come before any gathering or payout.
 */
#include "game/view/ui/screen/roompoker/scene/TableChips.hpp"

#include "game/asset/AtlasTextures.hpp"
#include "game/view/ui/screen/roompoker/PokerRoomScreen.hpp"
#include "game/view/ui/screen/roompoker/element/HouseKeyStack.hpp"
#include "game/view/ui/screen/roompoker/element/PokerGameBetField.hpp"
#include "game/view/ui/screen/roompoker/element/PokerPlayer.hpp"
#include "game/view/ui/screen/roompoker/scene/Table.hpp"
#include "game/view/ui/screen/roompoker/scene/TableSeats.hpp"
#include "platform/display/Image.hpp"
#include "platform/mvc/Facade.hpp"

namespace boxcar {

namespace {

constexpr std::string_view CHIP = PokerGameBetField::CHIPS_TEXTURE, KEY = HouseKeyStack::KEY_TEXTURE;
constexpr Point PILE_OFFSET{0, -6};
constexpr Point KEY_OFFSET{-20, 0};

} // namespace

void TableChips::init() {
    _joinedChips = _table.layers().table->add<PokerGameBetField>();
    _joinedChips->setPosition(pointOf(_table.layout().joinedChipsPosition) + PILE_OFFSET);
    hidePile();
}

// Only makes the field appear. The amount is not touched here and has to be set on the field
// separately.
void TableChips::playIncreaseChipAnimation(int seat) {
    const auto field = _seats.betField(seat);
    if (const auto figure = _seats.figure(seat); figure && field)
        send(CHIP, figure->position(), field->position(), [field] { field->show(); });
}

void TableChips::playIncreaseKeyAnimation(int seat, int keys) {
    const auto field = _seats.betField(seat);
    // The key aims 20 units left of the field's position. The count goes up on landing, by the
    // full number of keys, though a single image flies.
    if (const auto figure = _seats.figure(seat); figure && field)
        send(KEY, figure->position(), field->position() + KEY_OFFSET, [field, keys] { field->addKey(keys); });
}

void TableChips::placeChipsToPlayer(int seat, Chips amount) {
    if (const auto field = _seats.betField(seat)) {
        field->setAmount(amount);
        field->show();
    }
}

void TableChips::joinAllChips() {
    _joinedChips->setAmount(0);
    // Seats whose player has left are included, since their bet field outlives the figure.
    for (const int seat : _seats.usedSeats()) {
        const auto field = _seats.betField(seat);
        // Visibility decides whether a chip flies, so this test must come before the field is
        // hidden below.
        if (field->isVisible())
            joinPile(field);
        // Even a field that was never shown: a fold has locked its colour.
        field->hide();
    }
    // Runs on its own timer, not on a landing, so the report also comes when no chip has flown.
    _table.reportAfter(_table.shortenedWait(FLIGHT_DURATION), PokerRoomScreen::ALL_CHIPS_JOINED);
}

// The amount is read at take-off and kept in the callback. With bets of 50 and 100 the pile shows
// 50 after the first landing and 150 after the second.
void TableChips::joinPile(const Ptr<PokerGameBetField>& field) {
    send(CHIP, field->position(), _joinedChips->position(), [this, field, amount = field->getAmount()] {
        field->setAmount(0);
        _joinedChips->setAmount(_joinedChips->getAmount() + amount);
        _joinedChips->show();
    });
}

void TableChips::sendChiptoWinnerAnimation(int seat) {
    sendFromPile(CHIP, seat);
}

void TableChips::sendKeytoWinnerAnimation(int seat) {
    sendFromPile(KEY, seat);
}

void TableChips::hidePile() {
    _joinedChips->hide();
}

// The pile's own amount and visibility stay as they are, so hiding it is a separate step for the
// caller.
void TableChips::sendFromPile(std::string_view texture, int seat) {
    if (const auto figure = _seats.figure(seat))
        send(texture, _joinedChips->position(), figure->position());
}

void TableChips::send(std::string_view texture, Point from, Point to, std::function<void()> onLanding) {
    const auto image = _table.layers().table->add<Image>(atlasTexture(texture));
    image->setPosition(from);
    const auto land = [image, onLanding = std::move(onLanding)] {
        // The flying image goes first, so it no longer covers what the callback shows. The
        // callback may be empty, and calling an empty std::function would throw.
        image->dispose();
        if (onLanding)
            onLanding();
    };
    _table.fly(image, _table.shortenedFlight(FLIGHT_DURATION), {.x = to.x, .y = to.y, .onComplete = land});
}

} // namespace boxcar
