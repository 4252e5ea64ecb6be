/*
 * Builds the chapter menu anew for each opening, hands it the chapters already finished, and turns
 * the player's choice into notifications. A chosen chapter is requested while the table stays; the
 * two other ways out also finish the tutorial and change the screen. Each of the three closes the
 * menu through the same `close`.
 */
#include "game/view/med/popup/TutorialSelectionPopupMed.hpp"

#include "game/NotificationList.hpp"
#include "game/StatusInfo.hpp"
#include "game/analytics/TrackEvent.hpp"
#include "game/screen/ScreenNames.hpp"
#include "game/tutorial/TutorialId.hpp"
#include "game/tutorial/TutorialProxy.hpp"
#include "game/view/ui/TutorialSelection.hpp"
#include "log/Logger.hpp"

namespace boxcar {
using namespace NotificationList;

TutorialSelectionPopupMed::TutorialSelectionPopupMed() : AbstractPopupMed(NAME, create<AbstractPopupContentManager>()) {
    ignoreTaps();
    handle(OPEN_TUTORIAL_SELECTION_POPUP, [this] { open(); });
}

void TutorialSelectionPopupMed::open() {
    // A menu that is still open is released first, so a repeated request replaces it instead of
    // leaving a second view behind.
    close();
    std::vector<std::string_view> finished;
    std::ranges::copy_if(TutorialId::ALL, std::back_inserter(finished),
                         [](std::string_view chapter) { return proxy<TutorialProxy>().getChapterFinished(chapter); });
    buildView<TutorialSelection>(std::move(finished));
    // The listeners go on the view itself, so they are added anew after each build.
    initListeners();
    AbstractPopupMed::open();
}

void TutorialSelectionPopupMed::close() {
    closeAndReleaseView();
}

void TutorialSelectionPopupMed::initListeners() {
    DisplayObject& menu = *viewComponent();
    menu.addEventListener(TutorialSelection::TUTORIAL_REQUESTED, this,
                          [this](Event& event) { startChapter(event.data.as<std::string>()); });
    menu.addEventListener(TutorialSelection::PLAY_POKER, this, [this] { playPoker(); });
    menu.addEventListener(TutorialSelection::EXIT_BUTTON, this, [this] { leaveTableFor(ScreenNames::MAIN_MENU); });
}

void TutorialSelectionPopupMed::startChapter(const std::string& chapterId) {
    Logger::log("Tutorial with id:" + chapterId + " requested", this);
    sendNotification(OPEN_TUTORIAL, chapterId);
    trackEvent("TutorialSelection:" + chapterId);
    close();
}

void TutorialSelectionPopupMed::playPoker() {
    // Set before the screen change is sent, since whatever handles that notification may read it
    // at once.
    StatusInfo::instance().OPEN_AFTER_UPSELL = ScreenNames::POKER_ROOM;
    leaveTableFor(ScreenNames::UPSELL);
    trackEvent("Upsell:Show:TutorialSelection");
}

void TutorialSelectionPopupMed::leaveTableFor(std::string_view screenName) {
    close();
    sendNotification(FINISH_TUTORIAL);
    sendNotification(CHANGE_SCREEN, screenName, "TutorialSelectionPopupMed.close");
}

} // namespace boxcar
