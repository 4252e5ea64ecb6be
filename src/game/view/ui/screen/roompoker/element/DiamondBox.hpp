#pragma once

#include "game/view/ui/screen/Container.hpp"

namespace boxcar {

class TextField;

/// The user's diamond total. It scales itself and takes the top right corner of an unscaled layer.
class DiamondBox final : public Container {
public:
    explicit DiamondBox(int total);

    void setTotal(int total);

private:
    Ptr<TextField> _totalLabel;
};

} // namespace boxcar
