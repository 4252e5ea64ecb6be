#pragma once

#include "game/view/med/popup/AbstractPopupMed.hpp"

namespace boxcar {

/// Shows a `StopTutorialButton` between `open` and `close`; a tap leaves the lesson for the main menu.
/// The table has one ready, but does not open it: its menu has an exit already.
class StopTutorialButtonMed final : public AbstractPopupMed {
public:
    static constexpr std::string_view NAME = "StopTutorialButtonMed";

    StopTutorialButtonMed();

    void open() override;
    void close() override;
    void onRemove() override { close(); }
};

} // namespace boxcar
