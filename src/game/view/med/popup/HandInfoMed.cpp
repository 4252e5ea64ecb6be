/*
 * Opens and closes a sheet that lists the poker hands, with the user's own cards in the row of the
 * hand they make. A toggle gathers the cards from the `PokerGameProxy`, redraws the rows and only
 * then switches the popup. The view survives a close and is reused until the screen changes.
 */
#include "game/view/med/popup/HandInfoMed.hpp"

#include "game/NotificationList.hpp"
#include "game/contentmanager/CenteredPopupContentManager.hpp"
#include "game/pokergame/PokerGameProxy.hpp"
#include "game/pokergame/handdetector/CardHandUtil.hpp"
#include "game/view/ui/screen/roompoker/popup/HandInfo.hpp"

namespace boxcar {

HandInfoMed::HandInfoMed() : AbstractPopupMed(NAME, create<CenteredPopupContentManager>()) {
    handle(NotificationList::POKER_ROOM_HAND_INFO_TOGGLE, [this] { toggle(); });
    handle(NotificationList::CHANGE_SCREEN, [this] { dispose(); });
}

Ptr<HandInfo> HandInfoMed::medData() const {
    return viewAs<HandInfo>();
}

void HandInfoMed::toggle() {
    const auto& game = proxy<PokerGameProxy>();
    if (!game.hasPokerModel() || !game.getPlayerCardDataExists())
        return;
    if (!viewComponent())
        buildView<HandInfo>();
    drawList();
    AbstractPopupMed::toggle();
    // Asked after the switch, so the answer tells the new state.
    sendNotification(isActive() ? NotificationList::HAND_INFO_OPENED : NotificationList::HAND_INFO_CLOSED);
}

void HandInfoMed::drawList() {
    const auto& game = proxy<PokerGameProxy>();
    const int cardDeckId = require(game.getPokerGameData()).cardDeckId;
    const auto found = CardHandUtil::getHandInfo(game.getPlayerCardsBySeatId(game.getUserSeat()),
                                                 require(game.getRoundData()).dealerCardList);
    // Without a detected hand this stays empty and equals no hand in the loop, so each row shows
    // its example. A match therefore also means that `found` can be read.
    const auto foundHand = found ? std::optional(found->handType) : std::nullopt;

    std::vector<HandInfo::Row> rows;
    // Places count from 1 up to and including `HAND_COUNT`.
    for (int place = 1; place <= HandRanking::HAND_COUNT; ++place) {
        const CardHandType hand = HandRanking::handAt(place);
        const auto faces = hand == foundHand ? found->foundedCards : HandRanking::exampleOf(hand);
        rows.push_back(HandInfo::createRow(hand, faces, cardDeckId));
    }
    medData()->drawList(rows, foundHand);
}

void HandInfoMed::dispose() {
    closeAndReleaseView();
}

} // namespace boxcar
