#pragma once

#include "game/view/ui/screen/Container.hpp"
#include "records/Chips.hpp"

namespace boxcar {

class StandardLabel;

/// The plate on the felt that counts everything bet in this hand.
class PotBox final : public Container {
public:
    static constexpr double WIDTH = 144;

    void setPotValue(Chips value);
    void increasePotValue(Chips value) { setPotValue(_value + value); }

protected:
    void onCreate() override;

private:
    Chips _value = 0;
    Ptr<StandardLabel> _label;
};

} // namespace boxcar
