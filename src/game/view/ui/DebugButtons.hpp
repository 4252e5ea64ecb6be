#pragma once

#include "platform/display/Sprite.hpp"

namespace boxcar {

class Button;

/// A developer's row of shortcuts. The game never shows it: add one to the stage's overlay to use it.
class DebugButtons final : public Sprite {
public:
    DebugButtons();

    /// Adds a button, named by its id. An id without an action of its own is sent as a notification.
    void showDebugOption(std::string label, std::string id, double x, double y);

private:
    void handleTap(Button& button);
    void toggleOthers(Button& hideButton) const;

    std::vector<Ptr<Button>> _buttons;
};

} // namespace boxcar
