#pragma once

#include "game/view/ui/screen/Container.hpp"

namespace boxcar {

class ControlButton;

/// The choice after a hand that nobody contested: show the winning cards, or keep them hidden. The answer goes
/// straight to the game, and the choice hides itself.
class ShowHideCards final : public Container {
public:
    Ptr<ControlButton> showButton;
    Ptr<ControlButton> hideButton;

protected:
    void onCreate() override;

private:
    Ptr<ControlButton> addAnswer(std::string_view textKey, std::string_view skin, double x, bool showsCards);
};

} // namespace boxcar
