/*
 * Puts up a button that leaves the rest of the stage usable, and turns a click on it into two
 * notifications: the end of the tutorial, then the change to the main menu. Each `open` builds a
 * fresh view, and `close` releases it.
 */
#include "game/view/med/StopTutorialButtonMed.hpp"

#include "game/NotificationList.hpp"
#include "game/screen/ScreenNames.hpp"
#include "game/view/ui/StopTutorialButton.hpp"

namespace boxcar {

StopTutorialButtonMed::StopTutorialButtonMed() : AbstractPopupMed(NAME, create<AbstractPopupContentManager>()) {
    ignoreTaps();
    _popupContentManager->setIsModal(false);
}

void StopTutorialButtonMed::open() {
    // Building again would replace the view while the presenter still shows the old one.
    if (isActive())
        return;
    buildView<StopTutorialButton>()->addEventListener(StopTutorialButton::BUTTON_CLICKED, this, [] {
        sendNotification(NotificationList::FINISH_TUTORIAL);
        sendNotification(NotificationList::CHANGE_SCREEN, ScreenNames::MAIN_MENU,
                         "StopTutorialButtonMed.handleButtonClick");
    });
    AbstractPopupMed::open();
}

void StopTutorialButtonMed::close() {
    closeAndReleaseView();
}

} // namespace boxcar
