#pragma once

#include "platform/mvc/Mediator.hpp"

namespace boxcar {

class DebugButtons;

/// Carries out the shortcuts of a `DebugButtons` row. An id without an action of its own is sent as a notification.
class DebugButtonsMed final : public Mediator {
public:
    static constexpr std::string_view NAME = "DebugButtonsMed";

    explicit DebugButtonsMed(Ptr<DebugButtons> buttons) : Mediator(NAME), _buttons(std::move(buttons)) {}

    void onRegister() override;

private:
    void handleTap(const std::string& id) const;

    Ptr<DebugButtons> _buttons;
};

} // namespace boxcar
