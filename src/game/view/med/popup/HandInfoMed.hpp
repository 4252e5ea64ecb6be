#pragma once

#include "game/view/med/popup/AbstractPopupMed.hpp"

namespace boxcar {

class HandInfo;

/// Toggles the hand ranking, in which the user's present hand stands in place of its example. A toggle is answered
/// with `HAND_INFO_OPENED` or `HAND_INFO_CLOSED`; any touch closes the sheet without a word.
class HandInfoMed final : public AbstractPopupMed {
public:
    static constexpr std::string_view NAME = "InfoMed";

    HandInfoMed();

    /// Null before the first toggle on a screen.
    Ptr<HandInfo> medData() const;

    /// Ignored until the game has dealt hole cards.
    void toggle() override;
    void dispose() override;

private:
    void drawList();
};

} // namespace boxcar
