#pragma once

#include "game/view/med/popup/AbstractPopupMed.hpp"
#include "game/view/ui/screen/interactive/ConfirmParamVO.hpp"

namespace boxcar {

class Confirm;

/// Asks the question of an `INTERACTIVE_CONFIRM`, and sends the notification that belongs to the answer.
/// A request that arrives while a question is shown is dropped.
class InteractiveConfirmMed final : public BaseInteractivePopupMed {
public:
    static constexpr std::string_view NAME = "ConfirmMed";

    InteractiveConfirmMed();

    Ptr<Confirm> medData() const;

    void init(const ConfirmParamVO& confirmParam);
    void initListeners() override;
    void dispose() override;

private:
    void approve();
    void handleClosed();

    std::optional<Notification> _onApprove;
    std::optional<Notification> _onCancel;
};

} // namespace boxcar
