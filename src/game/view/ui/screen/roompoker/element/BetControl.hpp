#pragma once

#include "game/view/ui/screen/Container.hpp"
#include "records/Chips.hpp"

namespace boxcar {

class Slider;
class TextField;

/// The slider with which the user sizes a bet, and the amount beside it. It dispatches `Events::CHANGE` whenever the
/// amount has been set.
class BetControl final : public Container {
public:
    BetControl();

    /// Puts the slider at its lower end.
    void setRange(Chips minimum, Chips maximum);

    Chips amount() const;
    /// Also for a range without any chips in it.
    bool isAtMaximum() const;

private:
    void handleChange();

    Ptr<Slider> _slider;
    Ptr<TextField> _amountLabel;
};

} // namespace boxcar
