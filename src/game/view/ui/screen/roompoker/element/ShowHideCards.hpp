#pragma once

#include "game/view/ui/screen/Container.hpp"

namespace boxcar {

class ControlButton;

/// The choice after a hand that nobody contested: show the winning cards, or keep them hidden. The choice hides
/// itself once it has raised its answer.
class ShowHideCards final : public Container {
public:
    /// The data is whether the cards are shown, as a `bool`.
    static constexpr std::string_view ANSWERED = "showHideCardsAnswered";

    Ptr<ControlButton> showButton;
    Ptr<ControlButton> hideButton;

protected:
    void onCreate() override;

private:
    Ptr<ControlButton> addAnswer(std::string_view textKey, std::string_view skin, double x, bool showsCards);
};

} // namespace boxcar
