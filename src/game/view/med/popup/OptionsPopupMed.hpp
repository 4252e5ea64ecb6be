#pragma once

#include "game/view/med/popup/AbstractPopupMed.hpp"

#include <array>

namespace boxcar {

/// Applies each change in the options popup at once, and stores the options on closing if a control has moved.
class OptionsPopupMed final : public AbstractPopupMed {
public:
    static constexpr std::string_view NAME = "OptionsPopupMed";

    OptionsPopupMed();

    /// Opens the popup, unless it is open.
    void init();
    void initListeners() override;
    void dispose() override;

private:
    /// Where the controls stand: music, effects, voices, speed and tips.
    using Steps = std::array<int, 5>;

    void changeOption(std::size_t control, int step);
    void openLanguageMenu();

    Steps _openingSteps{};
    Steps _currentSteps{};
    bool _isOpeningOtherMenu = false;
};

} // namespace boxcar
