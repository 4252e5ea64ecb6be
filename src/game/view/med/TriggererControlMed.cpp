/*
 * Switches the touches of one control on and off by notification, and reports when the control is
 * triggered. The mediator's name doubles as the tag that the bodies are compared with. Without a
 * control, it does nothing.
 */
#include "game/view/med/TriggererControlMed.hpp"

#include "game/NotificationList.hpp"
#include "platform/display/DisplayObject.hpp"

namespace boxcar {

using namespace NotificationList;

TriggererControlMed::TriggererControlMed(std::string_view tag, Ptr<DisplayObject> control)
    : Mediator(tag), _control(std::move(control)) {
    // With the body "a", the control tagged "a" opens and the others shut; the next handler does
    // the reverse.
    handle(DISABLE_ALL_TRIGGERERS_WITH_EXCEPTION, [this](const Notification& note) { setOpen(isMeant(note)); });
    handle(ENABLE_ALL_TRIGGERERS_WITH_EXCEPTION, [this](const Notification& note) { setOpen(!isMeant(note)); });
    handle(ENABLE_SINGLE_TRIGGERER, [this](const Notification& note) {
        if (isMeant(note))
            setOpen(true);
    });
    handle(DISABLE_SINGLE_TRIGGERER, [this](const Notification& note) {
        if (isMeant(note))
            setOpen(false);
    });
}

void TriggererControlMed::onRegister() {
    if (_control)
        _control->addEventListener(Events::TRIGGERED, this,
                                   [this] { sendNotification(CONTROLLED_BUTTON_TRIGGERED, getMediatorName()); });
}

// A body without a text matches no tag, so a "disable all" then shuts this control too.
bool TriggererControlMed::isMeant(const Notification& notification) const {
    const auto* const tag = notification.body.find<std::string>();
    return tag && *tag == getMediatorName();
}

void TriggererControlMed::setOpen(bool isOpen) {
    if (_control)
        _control->setTouchable(isOpen);
}

} // namespace boxcar
