/*
 * Shows the last played hand on a sheet that slides away when closed. Closing takes two steps:
 * `close` only starts the slide, and the sheet's `CLOSE_TWEEN_ENDED` then calls `dispose`, which
 * closes the presenter and releases the view.
 */
#include "game/view/med/popup/LastHandMed.hpp"

#include "game/NotificationList.hpp"
#include "game/contentmanager/CenteredPopupContentManager.hpp"
#include "game/layout/MarginLayouts.hpp"
#include "game/pokergame/PokerGameProxy.hpp"
#include "game/view/ui/screen/roompoker/popup/LastHand.hpp"
#include "platform/display/Stage.hpp"

namespace boxcar {

LastHandMed::LastHandMed() : AbstractPopupMed(NAME, create<CenteredPopupContentManager>()) {
    ignoreTaps();
    handle(NotificationList::SHOW_LAST_HAND, [this] { draw(); });
    handle(NotificationList::CLOSE_POPUP_WITH_EXCEPTION, [this](const Notification& note) {
        if (!note.body.isSameAs(NAME))
            close();
    });
    // Leaving the room purges the table's clock, and with it a slide that was already under way.
    handle(NotificationList::CHANGE_SCREEN, [this] { close(); });
}

Ptr<LastHand> LastHandMed::medData() const {
    return viewAs<LastHand>();
}

void LastHandMed::draw() {
    const auto hand = proxy<PokerGameProxy>().getLastPlayedHand();
    if (!hand)
        return;
    // A sheet still up, even one in mid-slide, goes at once to make room for the new one.
    dispose();
    const auto sheet = buildView<LastHand>();
    sheet->init(*hand);
    // The top margin sets the sheet on the lower edge: a stage of 800 and a sheet of 300 give 500.
    // The height is read after `init` has filled the sheet.
    _popupContentManager->setLayout(
        std::make_shared<TopMarginLayout>(Stage::current().stageHeight() - sheet->height()));
    open();
    initListeners();
}

void LastHandMed::initListeners() {
    _popupContentManager->addEventListener(AbstractPopupContentManager::TOUCH_OUTSIDE_CONTENT, this,
                                           [this] { close(); });
    viewComponent()->addEventListener(Events::TOUCH, this, [this](Event& event) {
        // One touch reports several phases; reacting to its start alone asks for a single slide.
        if (event.data.as<Touch>().phase == TouchPhase::BEGAN)
            close();
    });
    viewComponent()->addEventListener(LastHand::CLOSE_TWEEN_ENDED, this, [this] { dispose(); });
}

// Does nothing without a sheet, so the notifications may arrive at any time.
void LastHandMed::close() {
    if (const auto sheet = medData())
        sheet->closeTween();
}

void LastHandMed::dispose() {
    closeAndReleaseView();
}

} // namespace boxcar
