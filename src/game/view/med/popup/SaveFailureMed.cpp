#include "game/view/med/popup/SaveFailureMed.hpp"

#include "game/NotificationList.hpp"
#include "game/util/ShownPath.hpp"
#include "game/view/med/popup/InteractiveInformationMed.hpp"
#include "game/view/med/popup/PopupQueueParamVO.hpp"
#include "lang/LanguageManager.hpp"

namespace boxcar {

namespace {

using namespace NotificationList;

/// The queue's id of the notice.
constexpr std::string_view ENTRY = "saveFailure";

std::string_view whatKey(unsigned parts) {
    if (parts == (SaveFailure::PROGRESS | SaveFailure::SETTINGS))
        return "desktop_saveFailedAll";
    return parts == SaveFailure::SETTINGS ? "desktop_saveFailedSettings" : "desktop_saveFailedProgress";
}

std::string_view causeKey(SaveFolderError::Cause cause) {
    using enum SaveFolderError::Cause;
    switch (cause) {
    case DISK_FULL: return "desktop_saveFailedDiskFull";
    case FOLDER_GONE: return "desktop_saveFailedFolderGone";
    case NO_PERMISSION:
    case READ_ONLY_FILE: return "desktop_saveFailedNoPermission";
    default: return "desktop_saveFailedOther";
    }
}

std::string describe(const SaveFailure& failure) {
    return translate(whatKey(failure.parts)) + "\n" + translate(causeKey(failure.cause)) + "\n" +
           shownPath(failure.folder.string()) + "\n" + translate("desktop_saveFailedRetry");
}

} // namespace

SaveFailureMed::SaveFailureMed() : Mediator(NAME) {
    handle(SAVE_FAILED, [this](const Notification& note) { handleFailure(note.body.as<SaveFailure>()); });
    handle(SAVE_HELD, [this](const Notification& note) { handleHeld(note.body.as<unsigned>()); });
    handle(SHOW_SAVE_FAILURE, [this] { show(); });
    handle(SAVE_FAILURE_TOLD, [this] { handleTold(); });
    handle(CLOSE_POPUP_WITH_EXCEPTION, [this] { handleInterrupted(); });
    handle(CHANGE_SCREEN_COMPLETED, [this] { queue(); });
    // Another information popup was on show when the notice's turn came.
    handle(POPUP_FROM_QUEUE_CLOSED, [this](const Notification& note) {
        if (const auto* const closed = note.body.find<std::string>();
            closed && *closed == InteractiveInformationMed::NAME)
            queue();
    });
}

void SaveFailureMed::handleFailure(const SaveFailure& failure) {
    if (!_owed && _told && failure.losesNoMoreThan(*_told))
        return;
    // A notice on show is left as the player reads it; what it lacks follows once it is closed.
    const unsigned parts = _owed ? _owed->parts : 0;
    _owed = failure;
    _owed->parts |= parts;
    queue();
}

void SaveFailureMed::handleHeld(unsigned parts) {
    if (_told && (_told->parts &= ~parts) == 0)
        _told.reset();
    if (!_owed || _state == State::SHOWN)
        return;
    // What is stored now is no longer owed; a notice still waiting says only what is still true.
    if ((_owed->parts &= ~parts) != 0)
        return;
    _owed.reset();
    if (std::exchange(_state, State::IDLE) == State::QUEUED)
        sendNotification(REMOVE_FROM_POPUP_QUEUE, std::string(ENTRY));
}

void SaveFailureMed::queue() {
    if (!_owed || _state != State::IDLE)
        return;
    _state = State::QUEUED;
    sendNotification(APPEND_ON_POPUP_QUEUE,
                     PopupQueueParamVO{.id = std::string(ENTRY),
                                       .triggerNotification = Notification{std::string(SHOW_SAVE_FAILURE)},
                                       .medName = std::string(NAME)});
}

void SaveFailureMed::show() {
    if (!_owed || _state != State::QUEUED)
        return;
    // One information popup at a time: this one waits for the other to close.
    if (mediator<InteractiveInformationMed>().viewComponent()) {
        _state = State::IDLE;
        return;
    }
    _state = State::SHOWN;
    _shown = _owed;
    sendNotification(INTERACTIVE_INFORMATION,
                     InteractiveInformationParams{.header = translate("desktop_saveFailedTitle"),
                                                  .body = describe(*_owed),
                                                  .confirmNotificaiton = Notification{std::string(SAVE_FAILURE_TOLD)}});
}

void SaveFailureMed::handleTold() {
    _told = std::exchange(_shown, std::nullopt);
    _state = State::IDLE;
    if (_owed && _told && _owed->losesNoMoreThan(*_told))
        _owed.reset();
    queue();
}

void SaveFailureMed::handleInterrupted() {
    // The queue is emptied and the notice closed unread: it is shown again on the next screen.
    _state = State::IDLE;
}

} // namespace boxcar
