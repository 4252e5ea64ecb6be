#pragma once

#include "game/view/med/popup/AbstractPopupMed.hpp"

namespace boxcar {

/// Shows the rules in the current language. A tap outside leaves them open.
class InstructionsPopupMed final : public AbstractPopupMed {
public:
    static constexpr std::string_view NAME = "InstructionsPopupMed";

    InstructionsPopupMed();

    /// Opens the popup, unless it is open.
    void init();
    void close() override;
    void dispose() override { close(); }
};

} // namespace boxcar
