#pragma once

#include "game/view/ui/screen/AutoDisposingContainer.hpp"

namespace boxcar {

/// A small sheet that says that the account is loading, or that it could not be.
class AccountLoadingPopup final : public AutoDisposingContainer {
public:
    /// The tag of the OK button, and the event of its tap.
    static constexpr std::string_view CONFIRM_BUTTON = "confirmButton";

    /// Only the first call counts.
    void init();
    /// Shows the failure, with an OK button.
    void changeText();

private:
    void showMessage(std::string_view key);

    Ptr<Image> _bg;
    Ptr<DynamicText> _content;
    Ptr<ImageButton> _confirmButton;
};

} // namespace boxcar
