/*
 * Keeps popups in line through notifications alone. An appended entry is shown at once when the
 * queue is idle and stored otherwise, and a report of a closing brings on the next one, after the
 * active entry's delay if it has one. The queue turns idle when it moves on with nothing waiting,
 * or when it is cleared.
 */
#include "game/view/med/popup/PopupQueueMed.hpp"

#include "game/NotificationList.hpp"
#include "game/util/IdList.hpp"
#include "game/util/StageJuggler.hpp"
#include "log/Logger.hpp"

namespace boxcar {

PopupQueueMed::PopupQueueMed() : Mediator(NAME) {
    using namespace NotificationList;
    handle(APPEND_ON_POPUP_QUEUE, [this](const Notification& note) { append(note.body.as<PopupQueueParamVO>()); });
    handle(POPUP_FROM_QUEUE_CLOSED, [this] { handlePopupClosed(); });
    handle(CLOSE_POPUP_WITH_EXCEPTION, [this] { clear(); });
    handle(REMOVE_FROM_POPUP_QUEUE, [this](const Notification& note) { removeWaiting(note.body); });
}

void PopupQueueMed::append(const PopupQueueParamVO& entry) {
    Logger::log(Logger::CHECKPOINT_LOG, this, entry.medName + " popup is appent on queue");
    if (_isQueueInProgress)
        _popupQueue.push_back(entry);
    else
        show(entry);
}

void PopupQueueMed::show(PopupQueueParamVO entry) {
    // Raised before the trigger goes out, so that an entry appended while the trigger is handled
    // waits instead of being shown too.
    _isQueueInProgress = true;
    // Recorded afterwards: a report that the trigger causes is about the previous popup.
    Facade::instance().notify(entry.triggerNotification);
    _activePopup = std::move(entry);
}

void PopupQueueMed::handlePopupClosed() {
    Logger::log(Logger::CHECKPOINT_LOG, this, "Popup from queue closed");
    // After clear() there is no active entry, so a late report from a popup that was closed with
    // it is ignored.
    if (!_activePopup)
        return;
    if (_activePopup->afterDelay > 0)
        StageJuggler::instance().delayedCallInMS(
            this, [this] { progress(); }, _activePopup->afterDelay);
    else
        progress();
}

void PopupQueueMed::progress() {
    Logger::log(Logger::CHECKPOINT_LOG, this, "Making progress on queue");
    if (_popupQueue.empty()) {
        _isQueueInProgress = false;
        return;
    }
    // The entry is taken out before it is shown, because its trigger may itself append, remove or
    // clear entries.
    auto next = std::move(_popupQueue.front());
    _popupQueue.pop_front();
    show(std::move(next));
}

void PopupQueueMed::removeWaiting(const Payload& ids) {
    // An entry that is already on show has left the queue and is not affected. Several waiting
    // entries with the same id all go.
    for (const auto& id : idsIn(ids, "Could not found a valid popup id argument to remove from queue."))
        std::erase_if(_popupQueue, [&id](const PopupQueueParamVO& entry) { return !id.empty() && entry.id == id; });
}

void PopupQueueMed::clear() {
    _popupQueue.clear();
    _activePopup.reset();
    _isQueueInProgress = false;
}

} // namespace boxcar
