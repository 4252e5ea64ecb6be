#pragma once

#include "game/view/ui/screen/BasePopupMenu.hpp"

namespace boxcar {

class ToggleGroup;

/// The three volumes, the game speed and the way to the language popup. It shows the options given to `init`.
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

    /// The options as the popup opens with them: the steps of its controls, and the language.
    struct Shown {
        int music = 0;
        int effects = 0;
        int voices = 0;
        int speed = 0;
        std::string language;
        /// Only the main menu can relabel itself.
        bool canChangeLanguage = false;
    };

    Options() : BasePopupMenu(EXIT_OPTIONS_REQUEST) {}

    /// Only the first call counts.
    void init(const Shown& shown);

private:
    void initalizeView(const Shown& shown);
    Ptr<StandardLabel> addRowLabel(std::string_view key, double middle);
    void addVolumeRow(std::string_view event, int step, double middle);
    void addSpeedRow(int selected);
    void addLanguageRow(const std::string& language, bool canChange);

    Ptr<ToggleGroup> _speeds;
};

} // namespace boxcar
