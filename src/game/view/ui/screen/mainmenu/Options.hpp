#pragma once

#include "game/view/ui/screen/BasePopupMenu.hpp"

namespace boxcar {

class ToggleGroup;

/// The three volumes, the game speed and the way to the language popup. It shows the options as they are at `init`.
class Options final : public BasePopupMenu {
public:
    // The data of these events is the control's new step, an int. Each also names its slider.
    static constexpr std::string_view MUSIC = "MUSIC";
    static constexpr std::string_view EFFECTS = "EFFECTS";
    static constexpr std::string_view VOICES = "VOICES";
    static constexpr std::string_view POKER_SPEED = "POKER SPEED";
    /// This popup has no control for it.
    static constexpr std::string_view TIPS = "TIPS";
    /// The flag was tapped; also its name.
    static constexpr std::string_view LANGUAGE = "LANGUAGE";
    static constexpr std::string_view EXIT_OPTIONS_REQUEST = "exitOptionsRequest";

    Options() : BasePopupMenu(EXIT_OPTIONS_REQUEST) {}

    /// Only the first call counts.
    void init();

private:
    void initalizeView();
    Ptr<StandardLabel> addRowLabel(std::string_view key, double middle);
    void addVolumeRow(std::string_view event, std::string_view option, double middle);
    void addSpeedRow();
    void addLanguageRow();

    Ptr<ToggleGroup> _speeds;
};

} // namespace boxcar
