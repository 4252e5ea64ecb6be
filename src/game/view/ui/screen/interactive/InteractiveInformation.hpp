#pragma once

#include "game/view/ui/screen/interactive/MessagePopup.hpp"

namespace boxcar {

struct InteractiveInformationParams;

/// A message with an OK button. Its close button counts as OK.
class InteractiveInformation final : public MessagePopup {
public:
    static constexpr std::string_view CONFIRM_BUTTON = "confirmButton";

    InteractiveInformation() : MessagePopup(CONFIRM_BUTTON) {}

    /// Only the first call counts.
    void init(const InteractiveInformationParams& input);

private:
    void createView(const InteractiveInformationParams& input);

    bool _isInited = false;
};

} // namespace boxcar
