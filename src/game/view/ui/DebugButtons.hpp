#pragma once

#include "platform/display/Sprite.hpp"

namespace boxcar {

class Button;

/// A developer's row of shortcuts. The game never shows it: add one to the stage's overlay, with a
/// `DebugButtonsMed`, to use it.
class DebugButtons final : public Sprite {
public:
    /// A button that does more than change this row was tapped. Its data is the button's id.
    static constexpr std::string_view OPTION_TAPPED = "debugOptionTapped";

    DebugButtons();

    /// Adds a button, named by its id.
    void showDebugOption(std::string label, std::string id, double x, double y);

private:
    void handleTap(Button& button);
    void toggleOthers(Button& hideButton) const;

    std::vector<Ptr<Button>> _buttons;
};

} // namespace boxcar
