#pragma once

#include "platform/display/Stage.hpp"

namespace boxcar {

/// A stage whose layouts do not depend on how many pixels show one of its units.
class StageExtended final : public Stage {
public:
    using Stage::Stage;
};

} // namespace boxcar
