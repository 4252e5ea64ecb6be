/*
 * Turns each street that the engine deals into a `DEALER_MADE_ACTION` notification with the
 * street, its cards and the show list, then registers the dealer's class.
 */
#include "game/pokergame/PokerDealer.hpp"

#include "game/NotificationList.hpp"
#include "game/pokergame/ai/DealerActionDataVO.hpp"
#include "platform/mvc/Notification.hpp"
#include "utils/ClassRegistration.hpp"

namespace boxcar {

void PokerDealer::dealState(Street state, const std::vector<CardDataVO>& cards, const ShowList& showCards) {
    sendNotification(NotificationList::DEALER_MADE_ACTION, DealerActionDataVO{state, cards, showCards});
    ClassRegistration::registerClass(this);
}

} // namespace boxcar
