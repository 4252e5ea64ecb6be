#pragma once

#include "base/Geometry.hpp"
#include "base/Object.hpp"
#include "records/PlayerDataVO.hpp"

namespace boxcar {

/// A tap on a figure: the body of `SHOW_POKER_STATE`.
struct PokerStateParamVO {
    /// On the stage.
    Point hitBox;
    Ptr<const PlayerDataVO> playerData;
};

} // namespace boxcar
