/*
 * Holds the shared life cycle of popups: the presenter stays for the mediator's whole life, while
 * the view is disposed after a showing.
 */
#include "game/view/med/popup/AbstractPopupMed.hpp"

#include "game/NotificationList.hpp"

namespace boxcar {

AbstractPopupMed::AbstractPopupMed(std::string_view name, Ptr<AbstractPopupContentManager> popupContentManager)
    : Mediator(name), _popupContentManager(std::move(popupContentManager)) {
    require(_popupContentManager).setCloseOnTapOtherThanContent(true);
}

void AbstractPopupMed::toggle() {
    if (isActive())
        close();
    else
        open();
}

void AbstractPopupMed::releaseView() {
    if (!_viewComponent)
        return;
    removeListeners();
    disposeAndReset(_viewComponent);
}

// The listeners go before the presenter closes, so a subclass that listens for the close is not
// called back from here.
bool AbstractPopupMed::closeAndReleaseView() {
    if (!_viewComponent)
        return false;
    removeListeners();
    _popupContentManager->close();
    releaseView();
    return true;
}

void AbstractPopupMed::disposeWhenAnotherPopupOpens() {
    handle(NotificationList::CLOSE_POPUP_WITH_EXCEPTION, [this](const Notification& note) {
        if (!note.body.isSameAs(getMediatorName()))
            dispose();
    });
}

// Call it after the base constructor, which switches closing on outside touches on.
void AbstractPopupMed::ignoreTaps() {
    _popupContentManager->setCloseOnTap(false);
    _popupContentManager->setCloseOnTapOtherThanContent(false);
}

} // namespace boxcar
