#pragma once

#include "game/view/ui/screen/roompoker/element/PlayerAnimationTypes.hpp"
#include "platform/display/Sprite.hpp"

namespace boxcar {

class MovieClip;
struct PlayerDataVO;

/// The two arms of a figure, each a sleeve over a hand. They start at rest, and dispatch `Events::COMPLETE` when a
/// move has played to its end. TAP never does, nor does a move that is replaced by the next.
class PlayerArms final : public Sprite {
public:
    explicit PlayerArms(const PlayerDataVO& player);

    /// Starts the move on the poker-table clock, and returns its length in seconds.
    double play(PlayerAnimationTypes type, bool singleHand);

protected:
    void onCreate() override;

private:
    struct Arm {
        Ptr<Sprite> holder;
        Ptr<MovieClip> hand, sleeve;
    };
    struct Placement;

    void dress(Arm& arm, std::string_view side, PlayerAnimationTypes type, const Placement& placement) const;
    static void start(const Arm& arm, PlayerAnimationTypes type);

    std::string _body;
    std::string _cloth;
    Arm _left, _right;
};

} // namespace boxcar
