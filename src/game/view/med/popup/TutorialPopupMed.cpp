/*
 * Bubbles arrive in two ways: through the popup queue, whose trigger hands the request to
 * showBubble(), or directly, as the offer of another chapter. Both end in show(), which closes
 * what is open and puts the new bubble up only in the poker room. Closings pass through close(),
 * which reports to the queue and then announces that the bubble has gone.
 */
#include "game/view/med/popup/TutorialPopupMed.hpp"

#include "game/NotificationList.hpp"
#include "game/pokergame/PokerGameProxy.hpp"
#include "game/screen/ScreenNames.hpp"
#include "game/screen/ScreenProxy.hpp"
#include "game/tutorial/TutorialId.hpp"
#include "game/tutorial/TutorialProxy.hpp"
#include "game/view/med/popup/PopupQueueParamVO.hpp"
#include "game/view/ui/TutorialNextButtonOffer.hpp"
#include "platform/display/Touch.hpp"
#include "platform/mvc/Facade.hpp"
#include "poker/PokerModel.hpp"

namespace boxcar {

using namespace NotificationList;

namespace {

/// The chapter just played, by its number in the text keys: the one before the chapter offered next.
int playedChapter() {
    const auto& chapters = TutorialId::ALL;
    const auto next = std::ranges::find(chapters, proxy<TutorialProxy>().getNextTutorialId());
    // The zero-based index of the next chapter equals the one-based number of the chapter before
    // it: if the next one is at index 3, the one just played is number 3.
    const auto number = static_cast<int>(std::distance(chapters.begin(), next));
    // When no next chapter is found, or the next is the very first, the number falls back to 1.
    return next == chapters.end() || number == 0 ? 1 : number;
}

bool isUserAllIn() {
    const auto& game = proxy<PokerGameProxy>();
    // The model may be read only once it exists. Without a model, or without a hand in it, the
    // user counts as not all in.
    if (!game.hasPokerModel())
        return false;
    const auto& hand = game.getPokerModel().pokerSave().roundObj;
    return hand && hand->isAllIn(game.getUserSeat());
}

} // namespace

TutorialPopupMed::TutorialPopupMed() : AbstractPopupMed(NAME, create<AbstractPopupContentManager>()) {
    ignoreTaps();
    _popupContentManager->setIsModal(false);

    handle(ADD_TUTORIAL_POPUP_ON_QUEUE, enqueue);
    handle(SHOW_TUTORIAL_POPUP, [this](const Notification& note) { showBubble(note.body.as<TutorialPopupDataVO>()); });
    handle(ASK_FOR_ANOTHER_TUTORIAL_SUBJECT,
           [this] { show(create<TutorialNextButtonOffer>(playedChapter(), isUserAllIn())); });
    handle(CLOSE_CURRENT_TUTORIAL_POPUP, [this] { close(); });
    handle(CHANGE_SCREEN, [this] { close(); });
}

// The request's body and type travel inside the trigger, so showBubble() later receives the same
// data. The entry has no id and so cannot be taken out by one, and with no delay set the queue
// moves on as soon as the bubble's closing is reported.
void TutorialPopupMed::enqueue(const Notification& request) {
    sendNotification(APPEND_ON_POPUP_QUEUE, PopupQueueParamVO{.triggerNotification = {std::string(SHOW_TUTORIAL_POPUP),
                                                                                      request.body, request.type},
                                                              .medName = std::string(NAME)});
}

void TutorialPopupMed::showBubble(const TutorialPopupDataVO& request) {
    const auto bubble = create<TutorialPopup>();
    bubble->setParams(request);
    // A bubble that asks for a tap may lie over the very control that it asks for.
    bubble->setTouchable(request.isButtonRequested);
    show(bubble);
}

void TutorialPopupMed::show(const Ptr<TutorialPopup>& bubble) {
    // The report of one closing may bring up the next bubble.
    while (isActive())
        close();
    // Checked after the loop, so a request made on another screen still closes the old bubble but
    // shows no new one.
    if (proxy<ScreenProxy>().getCurrentScreenName() != ScreenNames::POKER_ROOM)
        return;
    setViewComponent(bubble);
    initListeners();
    open();
}

void TutorialPopupMed::initListeners() {
    _popupContentManager->addEventListener(
        AbstractPopupContentManager::TOUCH_OUTSIDE_CONTENT, this, [this](const Event& event) {
            // The touch closes the bubble only if both tests pass: the bubble does not insist on
            // its OK button, and it does not take the touch for a left-over click.
            const auto bubble = viewAs<TutorialPopup>();
            if (!bubble->params().isTappingOnOKRequired && !bubble->isLeftOverClick(event.data.as<Touch>()))
                close();
        });
    DisplayObject& bubble = *viewComponent();
    bubble.addEventListener(TutorialPopup::OK_BUTTON, this, [this] { close(); });
    // The offer's two events are listened for on whatever bubble show() was given, so plain
    // bubbles and offers share this set-up.
    bubble.addEventListener(TutorialNextButtonOffer::NEXT_BUTTON, this,
                            [this] { closeAfterSending(OPEN_NEXT_TUTORIAL); });
    bubble.addEventListener(TutorialNextButtonOffer::GO_TO_MENU_BUTTON, this,
                            [this] { closeAfterSending(OPEN_TUTORIAL_SELECTION_POPUP); });
}

void TutorialPopupMed::closeAfterSending(std::string_view notification) {
    // The choice goes out before the closing is reported, so the queue does not move on ahead of
    // it.
    sendNotification(notification);
    close();
}

void TutorialPopupMed::close() {
    // Several notifications lead here whether or not a bubble is open. With none, a report would
    // be taken for the closing of another popup and move the queue on too early.
    if (!closeAndReleaseView())
        return;
    // The queue may trigger the next bubble inside this report, so that one can already be up when
    // TUTORIAL_POPUP_CLOSED goes out for this one.
    sendNotification(POPUP_FROM_QUEUE_CLOSED, NAME);
    sendNotification(TUTORIAL_POPUP_CLOSED);
}

} // namespace boxcar
