#include "game/view/ui/screen/roompoker/element/PokerPlayer.hpp"

#include "base/Numbers.hpp"
#include "game/util/MathUtil.hpp"
#include "game/view/ui/screen/roompoker/element/BodyMotion.hpp"
#include "game/view/ui/screen/roompoker/element/HatEffects.hpp"
#include "game/view/ui/screen/roompoker/element/PlayerArms.hpp"
#include "game/view/ui/screen/roompoker/element/PokerCard.hpp"
#include "platform/animation/Juggler.hpp"
#include "platform/animation/Timeline.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Touch.hpp"
#include "platform/runtime/Runtime.hpp"

namespace boxcar {

namespace {

/// The point that sits on the seat.
constexpr Point PIVOT{75, 40};
constexpr Point HAT_CENTER{70, 40};
/// Hats from this id up are drawn with a frame of their own.
constexpr int FIRST_SPECIAL_HAT = 100;
constexpr Point SPECIAL_HAT_POSITION{-10, -40};
constexpr double EFFECT_RISE = 10;
constexpr Point CARD_IN_HAND_POSITION{65, 55};
constexpr Rect HIT_BOX{0, -30, 150, 150};

constexpr double TURN_DURATION = 0.1;
constexpr double SWAY_ANGLE = PI / 16, SWAY_DISTANCE = 6;
constexpr double SWAY_SHORTEST = 0.2, SWAY_LONGEST = 0.8;
/// A sway moves a few pixels in a fraction of a second, easing out: the rest clock's steps show it smoothly, in the
/// same frames as a waiting player's tapping hand, and a step that moves it by less than a pixel is not drawn. The
/// figure slides by whole pixels and ends each sway a whole number of pixels from home, so that its pictures are
/// copied rather than filtered again, at each step and in every sway after the first few.
constexpr double SWAY_FRAME = Runtime::REST_STEP;

bool isShown(const Ptr<HatEffect>& effect) {
    return effect && !effect->isDisposed();
}

bool leavesEffectsAlone(PokerPlayerStates state) {
    using enum PokerPlayerStates;
    return state == BIG_STACK_BULLY || state == LUCKY || state == TILT || state == NEED_CHIPS || state == BUSTED;
}

Ptr<Timeline> playThereAndBack(Owner owner, DisplayObject& target, const std::vector<BodyMotion::Step>& steps,
                               std::function<void()> onComplete) {
    const auto timeline = create<Timeline>(owner, Timeline::Playback::THERE_AND_BACK, std::move(onComplete));
    for (const auto& step : steps)
        timeline->append(target, step.seconds, step.to);
    ticker().add(timeline);
    return timeline;
}

/// Whether the timeline has got going. One that has not is dropped.
bool keepIfStarted(Ptr<Timeline>& timeline) {
    if (timeline && timeline->currentTime() == 0)
        std::exchange(timeline, nullptr)->kill();
    return timeline != nullptr;
}

} // namespace

void PokerPlayer::onCreate() {
    Container::onCreate();
    setPivot(PIVOT.x, PIVOT.y);
    initializeArms();
    addHat();
    addHitBox();
}

void PokerPlayer::initializeArms() {
    disposeAndReset(_arms);
    _arms = create<PlayerArms>(*_playerData);
    _arms->addEventListener(Events::COMPLETE, this, [this] { finishAnimation(); });
    addChildAt(_arms, 0);
}

void PokerPlayer::addHat() {
    const int id = _playerData->hatId;
    _hat = add<Sprite>();
    _hat->setTouchable(false);
    _hat->addChild(createImage("hat." + MathUtil::convertToDigit(std::to_string(id), 3)));
    const Point halfSize{_hat->width() / 2, _hat->height() / 2};
    _hat->setPosition(id >= FIRST_SPECIAL_HAT ? SPECIAL_HAT_POSITION : HAT_CENTER - halfSize);
    _hatBox = {std::trunc(_hat->x()), std::trunc(_hat->y()), _hat->width(), _hat->height()};
}

void PokerPlayer::addHitBox() {
    _hitBox = add<Quad>(HIT_BOX.width, HIT_BOX.height);
    _hitBox->setPosition(HIT_BOX.x, HIT_BOX.y);
    _hitBox->setAlpha(0);
    _hitBox->addEventListener(Events::TOUCH, this, [this](Event& event) {
        if (const auto& touch = event.data.as<Touch>(); touch.phase == TouchPhase::ENDED)
            dispatchEventWith(HIT_BOX_OPEN, touch.position);
    });
}

void PokerPlayer::animatePlayer(PlayerAnimationTypes type, bool singleHand) {
    using enum PlayerAnimationTypes;
    _isAnimationPlaying = true;
    if (isDisposed() || (_playerData->type == PlayerType::DEALER && type != DEAL && type != COLLECT))
        return;
    const double duration = _arms->play(type, singleHand);
    showCardInHand(type == DEAL);
    startMotion(BodyMotion::of(type, duration));
}

void PokerPlayer::showCardInHand(bool isShown) {
    if (isShown && !_cardInHand) {
        _cardInHand = createImage("card_bg_back");
        _cardInHand->setPosition(CARD_IN_HAND_POSITION);
        _cardInHand->setSize(PokerCard::ART_SIZE.width * PokerCard::CLOSED_SCALE,
                             PokerCard::ART_SIZE.height * PokerCard::CLOSED_SCALE);
        _cardInHand->setTouchable(false);
        addChildAt(_cardInHand, getChildIndex(_hat.get()));
    }
    if (_cardInHand)
        _cardInHand->setVisible(isShown);
}

void PokerPlayer::startMotion(const BodyMotion& motion) {
    // Steps go to fixed places and come back to where they began, so they must begin at rest.
    const bool isHatMoving = keepIfStarted(_hatTimeline);
    const bool areArmsMoving = keepIfStarted(_armTimeline);
    if (isHatMoving || areArmsMoving)
        return;
    _hatTimeline = playThereAndBack(this, *_hat, motion.hat, [this] {
        ticker().removeTweens(_hat.get());
        _hat->setPosition(_hatBox.x, _hatBox.y);
        _hatTimeline = nullptr;
    });
    _armTimeline = playThereAndBack(this, *_arms, motion.arms, [this] { _armTimeline = nullptr; });
}

void PokerPlayer::finishAnimation() {
    _isAnimationPlaying = false;
    // The rest comes first: a listener may answer with the next move.
    initializeArms();
    dispatchEventWith(ANIMATION_COMPLETE);
}

void PokerPlayer::turnDealerTo(double angle) {
    ticker().tween(this, share(this), TURN_DURATION, {.rotation = angle});
}

double PokerPlayer::animateIdle(Random& random, std::optional<double> homeX) {
    const auto around = [&random](double range) { return (random.next() - 0.5) * range; };
    const auto duration = [&random] { return std::lerp(SWAY_SHORTEST, SWAY_LONGEST, random.next()); };
    const double home = homeX.value_or(x());
    const double tilt = around(SWAY_ANGLE);
    ticker().tween(this, _hat, duration(), {.rotation = tilt, .frameInterval = SWAY_FRAME});
    // Every sway ends a whole number of pixels from home, so that the figure only ever lies where its pictures have
    // been kept before.
    const double to = inWholePixels(*this, true, home, home + around(SWAY_DISTANCE));
    ticker().tween(this, share(this), duration(), {.x = to, .frameInterval = SWAY_FRAME, .wholePixels = true});
    return home;
}

void PokerPlayer::animatePlayerMood(std::optional<PokerPlayerStates> state) {
    using enum PokerPlayerStates;
    if (isDisposed() || (state && leavesEffectsAlone(*state)))
        return;

    if (state != ON_FIRE)
        stopOnFire();
    else if (!isShown(_fire))
        addEffect(_fire = create<OnFireEffect>(), _hat->numChildren());

    if (state != STEAMY && state != DID_BIG_IRRITATION_INCREASE)
        stopSteamy();
    else if (!isShown(_steam))
        addEffect(_steam = create<SteamyEffect>(state == STEAMY), 0);
    else if (state == STEAMY)
        _steam->startAnimation();
}

void PokerPlayer::addEffect(const Ptr<Sprite>& effect, int depth) {
    effect->setPosition(_hatBox.width / 2, _hatBox.height / 2 - EFFECT_RISE);
    _hat->addChildAt(effect, depth);
}

void PokerPlayer::stopOnFire() {
    if (_fire)
        std::exchange(_fire, nullptr)->endAnimation();
}

void PokerPlayer::stopSteamy() {
    if (_steam)
        std::exchange(_steam, nullptr)->endAnimation();
}

void PokerPlayer::dispose() {
    _playerData = nullptr;
    Container::dispose();
}

} // namespace boxcar
