#pragma once

#include "platform/display/Stage.hpp"

namespace boxcar {

/// A stage whose layouts do not depend on how many pixels show one of its units.
class StageExtended final : public Stage {
public:
    using Stage::Stage;

    /// Always 1. Texts and drawings are sharp all the same: they are rasterised at the screen's own density.
    double contentScaleFactor() const { return 1; }
};

} // namespace boxcar
