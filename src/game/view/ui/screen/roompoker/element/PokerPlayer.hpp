#pragma once

#include "base/Random.hpp"
#include "game/pokergame/ai/PokerPlayerStates.hpp"
#include "game/view/ui/screen/Container.hpp"
#include "game/view/ui/screen/roompoker/element/PlayerAnimationTypes.hpp"
#include "records/PlayerDataVO.hpp"

namespace boxcar {

class Image;
class OnFireEffect;
class PlayerArms;
class SteamyEffect;
class Timeline;
struct BodyMotion;

/// A player or the dealer, seen from above: a hat and two arms. Unrotated, it faces down the screen.
class PokerPlayer final : public Container {
public:
    /// A move has ended, and the arms are at rest again.
    static constexpr std::string_view ANIMATION_COMPLETE = "animationcomplete";
    /// The figure was tapped; the data is the `Point` on the stage.
    static constexpr std::string_view HIT_BOX_OPEN = "hitboxopen";

    explicit PokerPlayer(Ptr<const PlayerDataVO> playerData) : _playerData(std::move(playerData)) {}

    /// Null once the figure is disposed.
    const Ptr<const PlayerDataVO>& getPlayerData() const { return _playerData; }

    /// Replaces the move under way, which then reports no end. TAP goes on until it is replaced.
    /// The dealer only deals and collects.
    void animatePlayer(PlayerAnimationTypes type, bool singleHand = true);
    bool isAnimationPlaying() const { return _isAnimationPlaying; }
    void turnDealerTo(double angle);
    /// One small sway about `homeX`, by default where the figure is now. Returns that place, for the next sway.
    double animateIdle(Random& random, std::optional<double> homeX = {});

    /// Starts and ends the effects on the hat. No mood ends them all.
    void animatePlayerMood(std::optional<PokerPlayerStates> state);
    void stopOnFire();
    void stopSteamy();

    /// A locked figure takes no taps.
    void lockHitBox() { _hitBox->setVisible(false); }
    void unlockHitBox() { _hitBox->setVisible(true); }

    void dispose() override;

protected:
    void onCreate() override;

private:
    void initializeArms();
    void addHat();
    void addHitBox();
    void showCardInHand(bool isShown);
    void startMotion(const BodyMotion& motion);
    void finishAnimation();
    void addEffect(const Ptr<Sprite>& effect, int depth);

    Ptr<const PlayerDataVO> _playerData;
    bool _isAnimationPlaying = false;
    Ptr<PlayerArms> _arms;
    Ptr<Sprite> _hat;
    /// Where the hat rests, and its size without effects.
    Rect _hatBox;
    Ptr<Image> _cardInHand;
    Ptr<DisplayObject> _hitBox;
    Ptr<Timeline> _hatTimeline, _armTimeline;
    Ptr<OnFireEffect> _fire;
    Ptr<SteamyEffect> _steam;
};

} // namespace boxcar
