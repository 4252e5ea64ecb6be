/*
 * Opens the sheet of rules on request and closes it by its button, by request or when another
 * popup opens. These closes go through `dispose` to `close`, which releases the view, so the next
 * request builds it anew in the language then current.
 */
#include "game/view/med/popup/InstructionsPopupMed.hpp"
#include "game/layout/MarginLayouts.hpp"

#include "game/NotificationList.hpp"
#include "game/contentmanager/CenteredPopupContentManager.hpp"
#include "game/lang/LanguageProxy.hpp"
#include "game/view/ui/Instructions.hpp"

namespace boxcar {

using namespace NotificationList;

InstructionsPopupMed::InstructionsPopupMed() : AbstractPopupMed(NAME, create<CenteredPopupContentManager>()) {
    ignoreTaps();
    // The usual layout would squeeze the sheet into a square.
    _popupContentManager->setLayout(std::make_shared<MarginLayout>(MarginLayout::MIDDLE_CENTER));
    disposeWhenAnotherPopupOpens();
    handle(OPEN_INSTRUCTIONS_POPUP_REQUEST, [this] { init(); });
    handle(CLOSE_INSTRUCTIONS_POPUP_REQUEST, [this] { dispose(); });
}

void InstructionsPopupMed::init() {
    if (viewComponent())
        return;
    const auto view = buildView<Instructions>();
    view->addEventListener(Instructions::CLOSE_BUTTON, this, [this] { dispose(); });
    view->init(require(proxy<LanguageProxy>().getCurrentLanguage()));
    open();
    // The name in the body spares this popup, whose own handler hears the notification too.
    sendNotification(CLOSE_POPUP_WITH_EXCEPTION, NAME);
    sendNotification(OPEN_INSTRUCTIONS_POPUP_SUCCESS);
}

void InstructionsPopupMed::close() {
    // A close request without an open sheet sends no report.
    if (closeAndReleaseView())
        sendNotification(INSTRUCTIONS_POPUP_CLOSED);
}

} // namespace boxcar
