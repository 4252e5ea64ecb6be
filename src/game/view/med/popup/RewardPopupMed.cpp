/*
 * A reward request records the kind of reward, makes sure that a popup is open and fills its view;
 * a request that comes while one is open goes to the same view. The OK button disposes of the
 * popup, and the report of that lets the popup queue move on.
 */
#include "game/view/med/popup/RewardPopupMed.hpp"

#include "game/NotificationList.hpp"
#include "game/contentmanager/CenteredPopupContentManager.hpp"
#include "game/reward/RewardDataVO.hpp"
#include "game/view/ui/screen/reward/Reward.hpp"

namespace boxcar {

RewardPopupMed::RewardPopupMed() : AbstractPopupMed(NAME, create<CenteredPopupContentManager>()) {
    ignoreTaps();
    handle(NotificationList::SHOW_REWARD,
           [this](const Notification& note) { show(note.body.as<ShowRewardParamsDataVO>()); });
}

void RewardPopupMed::show(const ShowRewardParamsDataVO& request) {
    // Cash goes first: 50 cash with 2 diamonds is recorded as cash.
    if (request.reward.cash > 0)
        _lastRewardType = REWARD_TYPE_CASH;
    else
        _lastRewardType = request.reward.diamond > 0 ? REWARD_TYPE_DIAMOND : "";
    init();
    viewAs<Reward>()->createView(request);
}

void RewardPopupMed::init() {
    if (viewComponent())
        return;
    const auto view = buildView<Reward>();
    view->init();
    view->addEventListener(Reward::OK_BUTTON, this, [this] { dispose(); });
    open();
}

void RewardPopupMed::dispose() {
    // Read before close() can change it, so that a second dispose() does not report again.
    const bool wasShown = isActive();
    close();
    releaseView();
    // Reported last, because the next reward may arrive inside the report, and init() would build
    // nothing while the old view was there.
    if (wasShown)
        sendNotification(NotificationList::POPUP_FROM_QUEUE_CLOSED, NAME);
}

} // namespace boxcar
