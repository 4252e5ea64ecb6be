/*
 * Asks for a rating with two buttons; either answer is sent out as a notification before the popup
 * is closed and its view released. RATE_CLICKED takes the mediator out of the facade, and if the
 * popup is still up then, onRemove() keeps its buttons working.
 */
#include "game/view/med/popup/RateGamePopupMed.hpp"

#include "base/AppScope.hpp"
#include "game/NotificationList.hpp"
#include "game/contentmanager/CenteredPopupContentManager.hpp"
#include "game/view/ui/screen/rate/RateGame.hpp"

namespace boxcar {

using namespace NotificationList;

RateGamePopupMed::RateGamePopupMed() : AbstractPopupMed(NAME, create<CenteredPopupContentManager>()) {
    ignoreTaps();
    handle(OPEN_GAME_RATING_POPUP, [this] { init(); });
    handle(CLOSE_GAME_RATING_POPUP, [this] { dispose(); });
    handle(RATE_CLICKED, [] { Facade::instance().removeMediator(NAME); });
}

Ptr<RateGame> RateGamePopupMed::medView() const {
    return viewAs<RateGame>();
}

void RateGamePopupMed::init() {
    if (viewComponent())
        return;
    buildView<RateGame>()->init();
    initListeners();
    open();
}

void RateGamePopupMed::initListeners() {
    viewComponent()->addEventListener(RateGame::RATE_BUTTON, this, [this] { answer(RATE_GAME_REQUESTED); });
    viewComponent()->addEventListener(RateGame::QUIT_BUTTON, this, [this] { answer(RATE_GAME_DECLINED); });
}

// The callback does nothing; it exists for its capture, which holds a shared reference to this
// mediator so that the renewed button listeners still have their object.
void RateGamePopupMed::onRemove() {
    if (!viewComponent())
        return;
    // Leaving the facade ended the listeners, but the popup is modal and only its buttons can close it.
    AppScope::atEnd([keptAlive = share(this)] {});
    initListeners();
}

void RateGamePopupMed::answer(std::string_view notification) {
    // Sent while the view still exists, so if a receiver removes the mediator at once, onRemove()
    // keeps it alive for the dispose() that follows.
    sendNotification(notification);
    dispose();
}

void RateGamePopupMed::dispose() {
    close();
    releaseView();
}

} // namespace boxcar
