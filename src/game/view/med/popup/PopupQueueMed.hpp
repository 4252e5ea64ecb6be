#pragma once

#include "game/view/med/popup/PopupQueueParamVO.hpp"
#include "platform/mvc/Mediator.hpp"
#include <deque>
#include <optional>

namespace boxcar {

/// Shows one popup at a time; the others wait in the order they were asked for.
///
/// A queued popup sends `POPUP_FROM_QUEUE_CLOSED` once for each close, and only when it is ready for its next
/// trigger, which can arrive inside that report. Any report moves the queue on, whoever sends it; without one the
/// queue stays busy until `CLOSE_POPUP_WITH_EXCEPTION` empties it.
/// The body of `REMOVE_FROM_POPUP_QUEUE` is an id, or a `std::vector<std::string>` of ids.
class PopupQueueMed final : public Mediator {
public:
    static constexpr std::string_view NAME = "popupQueueMed";

    PopupQueueMed();

private:
    void append(const PopupQueueParamVO& entry);
    void show(PopupQueueParamVO entry);
    void handlePopupClosed();
    void progress();
    void removeWaiting(const Payload& ids);
    void clear();

    std::deque<PopupQueueParamVO> _popupQueue;
    /// The entry shown last.
    std::optional<PopupQueueParamVO> _activePopup;
    bool _isQueueInProgress = false;
};

} // namespace boxcar
