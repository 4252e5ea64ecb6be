/*
 * Shows a popup while the account loads, and leads to the main menu when it goes. The confirm
 * button, the removal notification and the failure timer all end in `dispose`.
 */
#include "game/view/med/popup/AccountLoadingPopupMed.hpp"

#include "game/NotificationList.hpp"
#include "game/contentmanager/CenteredPopupContentManager.hpp"
#include "game/screen/ScreenNames.hpp"
#include "game/view/ui/screen/loading/AccountLoadingPopup.hpp"
#include "platform/animation/Juggler.hpp"

namespace boxcar {

using namespace NotificationList;

namespace {

constexpr double FAILURE_SECONDS = 4;

} // namespace

AccountLoadingPopupMed::AccountLoadingPopupMed() : AbstractPopupMed(NAME, create<CenteredPopupContentManager>()) {
    ignoreTaps();
    handle(SHOW_ACCOUNT_LOADING, [this] { init(); });
    handle(REMOVE_ACCOUNT_LOADING, [this] { dispose(); });
    handle(SHOW_ACCOUNT_LOADING_FAILED, [this] { loadingFailed(); });
}

void AccountLoadingPopupMed::init() {
    if (viewComponent())
        return;
    const auto view = buildView<AccountLoadingPopup>();
    view->init();
    view->addEventListener(AccountLoadingPopup::CONFIRM_BUTTON, this, [this] { dispose(); });
    open();
}

void AccountLoadingPopupMed::loadingFailed() {
    // A timer left over from another failure would close a popup that has not failed.
    const auto view = viewAs<AccountLoadingPopup>();
    if (!view)
        return;
    view->changeText();
    // A repeated failure restarts the wait, so only one timer runs at a time.
    cancelTimeout();
    _timeoutId = ticker().delayCall(this, FAILURE_SECONDS, [this] { dispose(); });
}

void AccountLoadingPopupMed::cancelTimeout() {
    // The field is emptied before the cancel, so calling this without a timer does nothing.
    if (const auto timeout = std::exchange(_timeoutId, nullptr))
        timeout->cancel();
}

void AccountLoadingPopupMed::dispose() {
    // Read before closing, since it decides whether the screen changes. A removal that arrives
    // with no popup open must not throw the user back to the main menu.
    const bool wasShown = isActive();
    cancelTimeout();
    close();
    // The inherited `close` only closes the presenter; without this the old view would make `init`
    // ignore the next request.
    releaseView();
    if (!wasShown)
        return;
    sendNotification(CHANGE_SCREEN, std::string(ScreenNames::MAIN_MENU).append(ScreenNames::FORCE_SUFFIX));
    sendNotification(CLOSE_NEW_CHARACTER_POPUP);
}

} // namespace boxcar
