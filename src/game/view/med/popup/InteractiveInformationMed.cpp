/*
 * Shows one message at a time and sends its notification when the user confirms. Each close runs
 * through the presenter's close event to `handleClosed`, which frees the view and reports to the
 * queue.
 */
#include "game/view/med/popup/InteractiveInformationMed.hpp"

#include "game/NotificationList.hpp"
#include "game/view/ui/screen/interactive/InteractiveInformation.hpp"

namespace boxcar {

using namespace NotificationList;

InteractiveInformationMed::InteractiveInformationMed()
    : BaseInteractivePopupMed(NAME, create<AbstractPopupContentManager>()) {
    _popupContentManager->setCloseOnTap(false);
    handle(INTERACTIVE_INFORMATION,
           [this](const Notification& note) { show(note.body.as<InteractiveInformationParams>()); });
    // The body is not looked at, so this popup closes whichever popup is named as the exception.
    handle(CLOSE_POPUP_WITH_EXCEPTION, [this] { close(); });
}

void InteractiveInformationMed::show(const InteractiveInformationParams& request) {
    if (viewComponent())
        return;
    buildView<InteractiveInformation>()->init(request);
    _onConfirm = request.confirmNotificaiton;
    // Set for each request, because the presenter is kept and would still hold the last rule.
    _popupContentManager->setCloseOnTapOtherThanContent(request.isDeclinable);
    initListeners();
    open();
}

void InteractiveInformationMed::initListeners() {
    viewComponent()->addEventListener(InteractiveInformation::CONFIRM_BUTTON, this, [this] { confirm(); });
    _popupContentManager->addEventListener(Events::CLOSE, this, [this] { handleClosed(); });
}

void InteractiveInformationMed::confirm() {
    // Sent from a copy: a receiver may close this popup, which empties `_onConfirm` during the
    // call.
    if (const auto confirmation = _onConfirm)
        Facade::instance().notify(*confirmation);
    dispose();
}

void InteractiveInformationMed::handleClosed() {
    // Released first: the next request can arrive inside the report.
    _onConfirm.reset();
    releaseView();
    sendNotification(POPUP_FROM_QUEUE_CLOSED, NAME);
}

} // namespace boxcar
