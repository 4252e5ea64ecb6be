/*
 * Turns requests for tips into entries of the popup queue and shows a tip when the queue sends its
 * trigger back. An added tip passes through `enqueue`, returns as `OPEN_TIPS_POPUP`, and is built
 * and opened by `show`. Each way of closing ends in `close`, whose report lets the queue go on.
 */
#include "game/view/med/TipsPopupMed.hpp"

#include "game/NotificationList.hpp"
#include "game/tip/TipParamsDataVO.hpp"
#include "game/view/med/popup/PopupQueueParamVO.hpp"
#include "game/view/ui/elements/tip/ImagedTextField.hpp"
#include "game/view/ui/elements/tip/ImagedTip.hpp"
#include "game/view/ui/theme/UIHelper.hpp"

namespace boxcar {

namespace {

using namespace NotificationList;

// The trigger carries the body and type of the request unchanged, so `show` can hand what it
// receives to this function again.
void enqueue(const Notification& request) {
    sendNotification(APPEND_ON_POPUP_QUEUE, PopupQueueParamVO{.id = request.body.as<TipParamsDataVO>().id,
                                                              .triggerNotification = {std::string(OPEN_TIPS_POPUP),
                                                                                      request.body, request.type},
                                                              .medName = std::string(TipsPopupMed::NAME)});
}

} // namespace

TipsPopupMed::TipsPopupMed() : AbstractPopupMed(NAME, create<AbstractPopupContentManager>()) {
    ignoreTaps();
    handle(OPEN_TIPS_POPUP, [this](const Notification& note) { show(note); });
    handle(ADD_TIP_POPUP_ON_QUEUE, enqueue);
    handle(REMOVE_TIP_POPUP_FROM_QUEUE,
           [](const Notification& note) { sendNotification(REMOVE_FROM_POPUP_QUEUE, note.body); });
}

void TipsPopupMed::show(const Notification& request) {
    const auto& params = request.body.as<TipParamsDataVO>();
    close();
    // Closing moved the queue on, perhaps to another tip.
    if (viewComponent())
        return enqueue(request);

    buildTip(params);
    viewComponent()->addEventListener(Tip::HIDE_ALL_TIPS, this, [this] { hideAllTips(); });
    viewComponent()->addEventListener(Tip::OK_BUTTON, this, [this] { close(); });
    // The presenter outlives the tip, unlike the view, so this listener stays until
    // `closeAndReleaseView` removes it. A tip that requires OK gets no such listener.
    if (!params.isTappingOnOKRequired)
        _popupContentManager->addEventListener(AbstractPopupContentManager::TOUCH_OUTSIDE_CONTENT, this,
                                               [this] { close(); });
    _popupContentManager->setIsModal(!params.stageEnabled);
    open();
}

void TipsPopupMed::buildTip(const TipParamsDataVO& params) {
    // One image keyword among the pieces is enough to choose the view with images; a plain message
    // needs only `Tip`.
    auto pieces = UIHelper::divideWords(false, params.message, 1, 0);
    if (std::ranges::any_of(pieces, ImagedTextField::isImageKeyword))
        buildView<ImagedTip>(std::move(pieces))->setParams(params);
    else
        buildView<Tip>()->setParams(params);
}

void TipsPopupMed::hideAllTips() {
    // First, so that the waiting tips are gone when the queue goes on.
    sendNotification(HIDE_ALL_TIPS);
    close();
}

// Reports only when a view was really released, so a second close in a row does not move the queue
// on twice.
void TipsPopupMed::close() {
    if (closeAndReleaseView())
        sendNotification(POPUP_FROM_QUEUE_CLOSED, NAME);
}

} // namespace boxcar
