/*
 * Shows a question and sends the approval or the cancellation that came with it. Both answers end
 * in the presenter's close event, where `handleClosed` clears the state and reports. A touch
 * outside the content counts as a cancel, since only closing on taps in general is switched off.
 */
#include "game/view/med/popup/InteractiveConfirmMed.hpp"

#include "game/NotificationList.hpp"
#include "game/view/ui/screen/interactive/Confirm.hpp"

namespace boxcar {

InteractiveConfirmMed::InteractiveConfirmMed() : BaseInteractivePopupMed(NAME, create<AbstractPopupContentManager>()) {
    _popupContentManager->setCloseOnTap(false);
    handle(NotificationList::INTERACTIVE_CONFIRM, [this](const Notification& note) {
        init(note.body.as<ConfirmParamVO>());
        open();
    });
}

Ptr<Confirm> InteractiveConfirmMed::medData() const {
    return viewAs<Confirm>();
}

void InteractiveConfirmMed::init(const ConfirmParamVO& confirmParam) {
    if (viewComponent())
        return;
    _onApprove = confirmParam.onApprove;
    _onCancel = confirmParam.onCancel;
    buildView<Confirm>()->init(confirmParam);
    initListeners();
}

void InteractiveConfirmMed::initListeners() {
    viewComponent()->addEventListener(Confirm::APPROVE_TAP, this, [this] { approve(); });
    viewComponent()->addEventListener(Confirm::CANCEL_TAP, this, [this] { close(); });
    _popupContentManager->addEventListener(Events::CLOSE, this, [this] { handleClosed(); });
}

// The cancellation is dropped first; otherwise the close that follows would send it after the
// approval.
void InteractiveConfirmMed::approve() {
    _onCancel.reset();
    if (const auto approval = _onApprove)
        Facade::instance().notify(*approval);
    dispose();
}

void InteractiveConfirmMed::handleClosed() {
    // Released first, so that a receiver may ask the next question at once.
    const auto cancellation = std::exchange(_onCancel, {});
    _onApprove.reset();
    // This also takes the listeners off the presenter, so the next question does not add a second
    // close handler.
    releaseView();

    sendNotification(NotificationList::CLOSED_SMALL_POPUP);
    if (cancellation)
        Facade::instance().notify(*cancellation);
}

// An open popup is released by way of its close event. One that was built but not opened has no
// such event to wait for, so its view is released directly.
void InteractiveConfirmMed::dispose() {
    if (isActive())
        close();
    else
        releaseView();
}

} // namespace boxcar
