#pragma once

#include "platform/mvc/Mediator.hpp"

namespace boxcar {

class DisplayObject;

/// The gate of one control, named by the control's tag. The lessons' notifications, whose body is a tag as a text,
/// decide whether the control takes touches; it looks the same either way.
class TriggererControlMed final : public Mediator {
public:
    TriggererControlMed(std::string_view tag, Ptr<DisplayObject> control);

    void onRegister() override;

private:
    bool isMeant(const Notification& notification) const;
    void setOpen(bool isOpen);

    Ptr<DisplayObject> _control;
};

} // namespace boxcar
