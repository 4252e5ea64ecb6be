#pragma once

#include "platform/mvc/Mediator.hpp"

namespace boxcar {

/// Turns the loss and return of the focus into `STAGE_DEACTIVATED` and `STAGE_ACTIVATED`. The activation at launch
/// is no return, and sends nothing.
class AppMed final : public Mediator {
public:
    static constexpr std::string_view NAME = "ApplicationMed";

    AppMed() : Mediator(NAME) {}

    void onRegister() override;

private:
    bool _awaitsActivation = false;
};

} // namespace boxcar
