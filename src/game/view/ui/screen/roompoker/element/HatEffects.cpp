/*
 * Shows looping clips inside a holder that starts transparent, and moves everything with tweens on
 * the `PokerJuggler`. Fading the holder in starts an effect, and the end of a fade-out disposes
 * it. The base `onCreate` makes the holder that the clips and fades need, so each subclass calls
 * it before anything else.
 */
#include "game/view/ui/screen/roompoker/element/HatEffects.hpp"

#include "game/asset/AtlasTextures.hpp"
#include "game/util/PokerJuggler.hpp"
#include "log/Logger.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/mvc/Facade.hpp"

namespace boxcar {

namespace {

constexpr double FRAMES_PER_SECOND = 24;

constexpr std::array<Point, 2> JET_POSITIONS{{{-46, -15}, {46, -15}}};
constexpr double JET_NOZZLE_X = 54;
constexpr double JET_OPENING = 0.2;
constexpr double PUFF_FADE = 0.4, PUFF_OPENING = 0.3, PUFF_HOLD = 0.8;

constexpr Point BURN_POSITION{-20, -19};
constexpr Point FLAME_POSITION{-32, -70};

} // namespace

void HatEffect::onCreate() {
    Logger::log(Logger::CHECKPOINT_LOG, this);
    setTouchable(false);
    _holder = add<Sprite>();
    _holder->setAlpha(0);
}

void HatEffect::endAnimation() {
    if (isDisposed())
        return;
    Logger::log(Logger::CHECKPOINT_LOG, this, "holder:" + Payload(_holder).toText(), "endAnimation");
    fadeOut(FADE);
}

Ptr<MovieClip> HatEffect::addLoop(std::string_view sequence, Point position) {
    const auto frames = atlasSequence(sequence, false);
    const auto clip = _holder->add<MovieClip>(require(frames, sequence), FRAMES_PER_SECOND);
    clip->setPosition(position);
    PokerJuggler::instance().add(clip->playback());
    return clip;
}

void HatEffect::fadeIn(double seconds) {
    PokerJuggler::instance().tweenTo(this, _holder, seconds, {.alpha = 1});
}

void HatEffect::fadeOut(double seconds, double delay) {
    // The callback disposes the whole effect, not just the holder, so a fade-out that is left to
    // finish is final.
    PokerJuggler::instance().tweenTo(this, _holder, seconds,
                                     {.alpha = 0, .delay = delay, .onComplete = [this] { dispose(); }});
}

void SteamyEffect::onCreate() {
    HatEffect::onCreate();
    for (std::size_t side = 0; side < _jets.size(); ++side) {
        _jets[side] = addLoop("emotion_steamy", JET_POSITIONS[side]);
        // The pivot sits at the nozzle, so a jet grows out of that point when its horizontal scale
        // leaves zero.
        _jets[side]->setPivotX(JET_NOZZLE_X);
        _jets[side]->setScaleX(0);
    }
    startAnimation(_startsLooping);
}

void SteamyEffect::startAnimation(bool loop) {
    if (isDisposed())
        return;
    Logger::log(Logger::CHECKPOINT_LOG, this,
                "loop:" + Payload(loop).toText() + ", holder:" + Payload(_holder).toText(), "startAnimation");
    if (loop) {
        // A fade-out still pending from a puff or from `endAnimation` would dispose the effect on
        // completion, so it is called off before the new fade begins.
        cancelCallbacks();
        fadeIn(FADE);
        openJets(1, JET_OPENING);
    } else {
        // The delays count from now: the jets are open at 0.3 s and the holder is opaque at 0.4 s.
        // Both turn back at 0.8 s; the jets are shut at 1.1 s, and the effect is disposed at 1.2
        // s.
        fadeIn(PUFF_FADE);
        openJets(1, PUFF_OPENING);
        fadeOut(PUFF_FADE, PUFF_HOLD);
        openJets(0, PUFF_OPENING, PUFF_HOLD);
    }
}

void SteamyEffect::endAnimation() {
    // The early return in the base does not stop this method, hence the second check.
    HatEffect::endAnimation();
    if (!isDisposed())
        openJets(0, JET_OPENING);
}

void SteamyEffect::openJets(double opening, double seconds, double delay) {
    const auto& [left, right] = _jets;
    PokerJuggler::instance().tweenTo(this, left, seconds, {.scaleX = opening, .delay = delay});
    // The negative scale mirrors the right jet, so that the two blow in opposite directions.
    PokerJuggler::instance().tweenTo(this, right, seconds, {.scaleX = -opening, .delay = delay});
}

void OnFireEffect::onCreate() {
    HatEffect::onCreate();
    _holder->add<Image>(atlasTexture("hat_burned"))->setPosition(BURN_POSITION);
    addLoop("emotion_fire", FLAME_POSITION);
    startAnimation();
}

void OnFireEffect::startAnimation() {
    if (!isDisposed())
        fadeIn(FADE);
}

} // namespace boxcar
