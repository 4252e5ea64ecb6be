/*
 * Lists the steps of the hat and the arms for a move, each timed as a share of the move's length,
 * so that the whole motion scales with `total`.
 */
#include "game/view/ui/screen/roompoker/element/BodyMotion.hpp"

#include "base/Numbers.hpp"

namespace boxcar {

// A step to where the one before has ended holds the pose.
BodyMotion BodyMotion::of(PlayerAnimationTypes type, double total) {
    using enum PlayerAnimationTypes;
    switch (type) {
    // The way out takes at most half of `total`, as the steps are also played back. For 4.2
    // seconds the arms stretch for 1.4 and hold for 0.7, which makes 2.1; the hat takes 0.7 and
    // 1.2.
    case RAISE:
        return {.hat = {{total / 6, {.y = 2.5}}, {total * 2 / 7, {.y = 2.5}}},
                .arms = {{total / 3, {.y = 80, .rotation = -PI / 6}}, {total / 6, {.y = 80, .rotation = -PI / 6}}}};
    case FOLD:
    case CHEAT:
    case SH_DOWN:
    case LOSE:
        return {.hat = {{total / 6, {.y = 3}}, {total / 3, {.y = 3}}},
                .arms = {{total / 6, {.y = 55}}, {total / 3, {.y = 55}}}};
    case COLLECT: return {.hat = {{total / 2, {.y = 3}}}, .arms = {{total / 2, {.y = 80, .rotation = -PI / 3}}}};
    case CARD_LOOK:
        return {.hat = {{total / 10, {.y = 3}},
                        {total / 10, {.y = -10, .delay = total * 0.075}},
                        {total / 8, {.y = -10, .delay = total * 0.075}}},
                .arms = {{total / 3, {.rotation = 0}}}};
    case SHOW_CARD:
        return {.hat = {{total / 6, {.y = 4}}, {total / 3, {.y = 4}}},
                .arms = {{total / 24, {.y = 50}}, {total / 8, {.y = 70, .delay = total / 3}}}};
    default: return {};
    }
}

} // namespace boxcar
