#pragma once

#include "game/view/med/popup/AbstractPopupMed.hpp"

namespace boxcar {

class DelayedCall;

/// Says that the account is loading. However its popup closes, it leads to the main menu.
class AccountLoadingPopupMed final : public AbstractPopupMed {
public:
    static constexpr std::string_view NAME = "AccountLoadingPopupMed";

    AccountLoadingPopupMed();

    void init();
    /// Shows the failure, and closes the popup by itself a little later.
    void loadingFailed();
    void dispose() override;

private:
    void cancelTimeout();

    Ptr<DelayedCall> _timeoutId;
};

} // namespace boxcar
