#pragma once

#include "game/view/ui/screen/interactive/MessagePopup.hpp"

namespace boxcar {

struct ConfirmParamVO;

/// A question with two answers. Its close button counts as no.
class Confirm final : public MessagePopup {
public:
    static constexpr std::string_view APPROVE_TAP = "approveTap";
    static constexpr std::string_view CANCEL_TAP = "cancelTap";

    Confirm() : MessagePopup(CANCEL_TAP) {}

    void init(const ConfirmParamVO& confirmParam);
};

} // namespace boxcar
