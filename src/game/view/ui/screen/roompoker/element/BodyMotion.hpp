#pragma once

#include "game/view/ui/screen/roompoker/element/PlayerAnimationTypes.hpp"
#include "platform/animation/Tween.hpp"

#include <vector>

namespace boxcar {

/// How a figure nods and leans while its arms make a move. The steps are played there and back.
struct BodyMotion {
    struct Step {
        double seconds;
        TweenVars to;
    };

    std::vector<Step> hat;
    std::vector<Step> arms;

    /// For a move that lasts `total` seconds. Most moves have no steps.
    static BodyMotion of(PlayerAnimationTypes type, double total);
};

} // namespace boxcar
