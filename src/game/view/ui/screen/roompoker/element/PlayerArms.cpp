/*
 * Dresses two arms in clips from the atlas and plays them on the `PokerJuggler`. For each arm that
 * moves, `dress` replaces the clips and then `start` sets their looping and frame times. The end
 * of the right sleeve's clip ends the move. `onCreate` makes the holders, so it must have run
 * before `play`.
 */
#include "game/view/ui/screen/roompoker/element/PlayerArms.hpp"

#include "base/Numbers.hpp"
#include "game/asset/AtlasTextures.hpp"
#include "game/util/PokerJuggler.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/mvc/Facade.hpp"
#include "records/PlayerDataVO.hpp"

namespace boxcar {

namespace {

using enum PlayerAnimationTypes;

constexpr double FRAMES_PER_SECOND = 15;
constexpr int TAP_LOOP_FIRST = 4, TAP_LOOP_LAST = 7;

constexpr Point ARMS_POSITION{50, 45}, ARMS_PIVOT{45, 45};
constexpr double LEFT_ARM_X = 75;
constexpr Point CLIP_CORNER{120, 190};

struct Hold {
    PlayerAnimationTypes type;
    int frame;
    double seconds;
};

// At 15 frames a second a frame lasts about 0.07 s; these stand longer. SHOW_CARD needs its own
// entry although it borrows the art of CARD_LOOK, because `start` is given the move and not the
// art.
constexpr Hold HOLDS[] = {{CARD_LOOK, 19, 0.5}, {SHOW_CARD, 19, 0.5}, {DEAL, 0, 0.1}, {COLLECT, 0, 1}};

/// In any other move the right arm is the left one's mirror image.
bool hasRightSequences(PlayerAnimationTypes type) {
    return type == DEAL || type == CHEAT || type == FOLD || type == CHECK || type == COIN_TRICK;
}

} // namespace

/// The art is drawn upside down, and for these very places.
struct PlayerArms::Placement {
    Point position;
    Point pivot;
    bool isMirrored = false;

    static Placement left() { return {CLIP_CORNER, {}}; }
    static Placement restingRight() { return {{50, -3}, CLIP_CORNER, true}; }
    static Placement movingRight(bool isMirrored) { return {{55, -3}, CLIP_CORNER, isMirrored}; }
};

PlayerArms::PlayerArms(const PlayerDataVO& player) {
    const bool isDealer = player.type == PlayerType::DEALER;
    // The `||` binds tighter than the `?`, so a dealer gets "boy" whatever the gender.
    _body = isDealer || player.gender == PlayerGenderType::MALE ? "boy" : "girl";
    _cloth = isDealer ? "stripes" : "cloth";
}

void PlayerArms::onCreate() {
    setPosition(ARMS_POSITION);
    setPivot(ARMS_PIVOT.x, ARMS_PIVOT.y);
    setTouchable(false);
    _left.holder = add<Sprite>();
    _left.holder->setX(LEFT_ARM_X);
    _right.holder = add<Sprite>();
    dress(_left, "left", INIT_STATE, Placement::left());
    dress(_right, "left", INIT_STATE, Placement::restingRight());
}

double PlayerArms::play(PlayerAnimationTypes type, bool singleHand) {
    const auto art = type == SHOW_CARD ? CARD_LOOK : type;
    const bool isMirrored = !hasRightSequences(type);
    // The left arm stays out of a COIN_TRICK, and out of a single-handed move whose right arm is
    // only a mirror image. A single-handed CALL moves the right arm alone; a single-handed DEAL
    // has right sequences and moves both. An arm left out keeps the clips it has.
    if ((!singleHand || !isMirrored) && type != COIN_TRICK) {
        dress(_left, "left", art, Placement::left());
        start(_left, type);
    }
    dress(_right, isMirrored ? "left" : "right", art, Placement::movingRight(isMirrored));
    start(_right, type);
    // The right arm takes part in every move, so its sleeve can speak for both. The listener sits
    // on the clip itself, which the next move disposes.
    _right.sleeve->addEventListener(Events::COMPLETE, this, [this] { dispatchEventWith(Events::COMPLETE); });
    return _right.sleeve->totalTime();
}

void PlayerArms::dress(Arm& arm, std::string_view side, PlayerAnimationTypes type, const Placement& placement) const {
    const auto addClip = [&](const std::string& material) {
        // For a male player who is not the dealer, CALL gives "boy_skin_left_call" for the hand
        // and "boy_cloth_left_call" for the sleeve.
        const std::string sequence = _body + "_" + material + "_" + std::string(side) + "_" + std::string(toText(type));
        const auto frames = atlasSequence(sequence, false);
        const auto clip = arm.holder->add<MovieClip>(require(frames, sequence), FRAMES_PER_SECOND);
        clip->setPosition(placement.position);
        clip->setPivot(placement.pivot.x, placement.pivot.y);
        clip->setRotation(PI);
        clip->setScaleX(placement.isMirrored ? -1 : 1);
        return clip;
    };
    arm.holder->disposeChildren();
    // The hand goes in first, so that the sleeve covers it.
    arm.hand = addClip("skin");
    arm.sleeve = addClip(_cloth);
}

void PlayerArms::start(const Arm& arm, PlayerAnimationTypes type) {
    for (const auto& clip : {arm.hand, arm.sleeve}) {
        if (type == TAP)
            clip->loopFrames(TAP_LOOP_FIRST, TAP_LOOP_LAST);
        else
            clip->setLoop(false);
        for (const auto& hold : HOLDS)
            if (hold.type == type)
                clip->setFrameDuration(hold.frame, hold.seconds);
        PokerJuggler::instance().add(clip->playback());
    }
}

} // namespace boxcar
