#pragma once

#include "game/view/med/popup/AbstractPopupMed.hpp"
#include "game/view/med/popup/InteractiveInformationParams.hpp"

namespace boxcar {

/// Shows the message of an `INTERACTIVE_INFORMATION`; a request that arrives while one is shown is dropped.
/// It is not queued, but reports its closes to the popup queue.
class InteractiveInformationMed final : public BaseInteractivePopupMed {
public:
    static constexpr std::string_view NAME = "InteractiveInformationMed";

    InteractiveInformationMed();

    void initListeners() override;
    void dispose() override { close(); }

private:
    void show(const InteractiveInformationParams& request);
    void confirm();
    void handleClosed();

    std::optional<Notification> _onConfirm;
};

} // namespace boxcar
