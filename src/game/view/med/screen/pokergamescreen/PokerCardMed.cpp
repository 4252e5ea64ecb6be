/*
 * Keeps and draws the card of one slot. Show and close requests pass through `takeCard`, which
 * matches the slot and stores any card that came along, so a later request can turn the same card
 * without naming it. Highlighting goes by the card's id instead, wherever it lies.
 */
#include "game/view/med/screen/pokergamescreen/PokerCardMed.hpp"

#include "game/NotificationList.hpp"
#include "game/pokergame/PokerGameProxy.hpp"
#include "game/view/ui/screen/roompoker/element/PokerCard.hpp"
#include "platform/mvc/Facade.hpp"

namespace boxcar {

namespace {

/// The body for a card that is opened for diamonds.
constexpr std::string_view PEEKED = "diamond";

} // namespace

// Seat 3 with order 2 is registered as "PokerCardMed_32".
PokerCardMed::PokerCardMed(std::optional<CardDataVO> cardData, int seatId, int order)
    : Mediator(std::string(NAME_PREFIX) + slotOf(seatId, order)), _card(cardData), _seat(seatId) {
    using namespace NotificationList;
    handle(SHOW_POKER_CARD, [this](const Notification& request) {
        if (takeCard(request))
            showFace(request);
    });
    handle(CLOSE_POKER_CARD, [this](const Notification& request) {
        if (takeCard(request))
            _view->showCardBack();
    });
    handle(HIGHLIGHT_CARDS, [this](const Notification& request) {
        if (_card && _card->id == request.body.as<CardDataVO>().id)
            _view->highlight();
    });
    handle(ROUND_STARTED, [this] { _view->removeHighLight(); });
}

void PokerCardMed::onRegister() {
    _view = create<PokerCard>();
    _view->setCardDeck(require(proxy<PokerGameProxy>().getPokerGameData()).cardDeckId);
    if (_card)
        _view->showCardFace(_card->value, _card->type);
}

/// Whether the request is for this slot, and leaves it with a card to draw.
bool PokerCardMed::takeCard(const Notification& request) {
    // The name without its prefix is the slot: "PokerCardMed_32" answers only to a request of type
    // "32".
    if (std::string_view(getMediatorName()).substr(NAME_PREFIX.size()) != request.type)
        return false;
    if (const auto* const card = request.body.find<CardDataVO>())
        _card = *card;
    // False for a slot that has never had a card, so callers may read `_card` freely after true.
    return _card.has_value();
}

void PokerCardMed::showFace(const Notification& request) {
    const auto& game = proxy<PokerGameProxy>();
    // The board lies at the dealer's seat, so its cards open with the same change of scale as the
    // user's own. A card peeked at for diamonds does not.
    const bool playsForUser = _seat == game.getUserSeat() || _seat == require(game.getDealerData()).seat;
    if (playsForUser && !request.body.isSameAs(PEEKED))
        _view->showCardFace(_card->value, _card->type, PokerCard::CLOSED_SCALE, PokerCard::OPEN_SCALE);
    else
        _view->showCardFace(_card->value, _card->type);
}

} // namespace boxcar
