/*
 * Translates the game's notifications into movements of one figure, with one set of handlers for
 * the dealer and another for players. A decision from the engine is answered with
 * `REPORT_VIEW_FINISH` when the figure's animation completes, or at once in a skipped round.
 * Beside this runs a chain of idle sways, each scheduling the next. `init` must come before the
 * handlers are used, since it creates the figure they move.
 */
#include "game/view/med/screen/pokergamescreen/PokerPlayerMed.hpp"

#include "base/Numbers.hpp"
#include "game/NotificationList.hpp"
#include "game/pokergame/PokerGameProxy.hpp"
#include "game/pokergame/ai/DecisionDataVO.hpp"
#include "game/pokergame/ai/PokerRoundCompleteDataVO.hpp"
#include "game/sound/SoundManagerDataVO.hpp"
#include "game/sound/SoundNames.hpp"
#include "game/util/PokerJuggler.hpp"
#include "game/util/StageJuggler.hpp"
#include "game/view/med/screen/pokergamescreen/PokerStateParamVO.hpp"
#include "game/view/ui/screen/roompoker/element/PokerPlayer.hpp"
#include "log/Logger.hpp"
#include "platform/mvc/Facade.hpp"
#include "platform/runtime/Runtime.hpp"
#include "poker/PokerView.hpp"

namespace boxcar {

namespace {

using namespace NotificationList;
using Move = PlayerAnimationTypes;

// Seconds between two sways.
constexpr double SHORTEST_REST = 1, LONGEST_REST = 9;

// An all-in is shown as a raise. Calls and both blinds leave the switch and share the calling
// move.
Move moveFor(DecisionType action) {
    switch (action) {
    case DecisionType::FOLD: return Move::FOLD;
    case DecisionType::CHECK: return Move::CHECK;
    case DecisionType::BET: return Move::BET;
    case DecisionType::RAISE:
    case DecisionType::ALL_IN: return Move::RAISE;
    case DecisionType::CALL:
    case DecisionType::SMALL_BLIND:
    case DecisionType::BIG_BLIND: break;
    }
    return Move::CALL;
}

bool isRoundSkipped() {
    return proxy<PokerGameProxy>().proxyData().isRoundSkipped;
}

} // namespace

PokerPlayerMed::PokerPlayerMed(Ptr<const PlayerDataVO> player)
    : Mediator(nameOf(require(player).id)), _player(std::move(player)),
      _swayRandom(Runtime::instance().random().below(std::numeric_limits<int>::max())) {
    if (_player->type == PlayerType::DEALER)
        handleAsDealer();
    else
        handleAsPlayer();
}

void PokerPlayerMed::handleAsDealer() {
    handle(DEALER_SENDING_CARD, [this](const Notification& card) { dealTo(card.body.as<PositionDataVO>()); });
    // Once a view has reported that it is finished, the dealer turns back from the seat last dealt
    // to.
    handle(REPORT_VIEW_FINISH, [this] { _figure->turnDealerTo(0); });
    handle(DEALER_CLEANING_TABLE, [this] { _figure->animatePlayer(Move::COLLECT); });
}

void PokerPlayerMed::handleAsPlayer() {
    handle(PLAYER_MADE_DECISION, [this](const Notification& decision) { showDecision(decision); });
    handle(ROUND_COMPLETED, [this](const Notification& end) { showResult(end.body.as<PokerRoundCompleteDataVO>()); });
    // The handlers below are for the user's own figure; opponents stop here.
    if (_player->type != PlayerType::USER)
        return;
    handle(ASKED_USER_ACTION, [this] { drumFingers(); });
    for (const auto& [name, mood] : DEBUG_MOODS)
        handle(name, [this, mood = mood] { _figure->animatePlayerMood(mood); });
}

void PokerPlayerMed::init() {
    _figure = create<PokerPlayer>(_player);
    _figure->addEventListener(PokerPlayer::ANIMATION_COMPLETE, this, [this] { reportDecisionShown(); });
    _figure->addEventListener(PokerPlayer::HIT_BOX_OPEN, this,
                              [this](Event& tap) { launchPokerState(tap.data.as<Point>()); });
    // The first sway has no home position to start from; later ones are passed the value that the
    // sway before them returned.
    swayAfter(SHORTEST_REST, {});
}

void PokerPlayerMed::dispose() {
    // A null player marks the mediator as disposed: `onRemove` then logs nothing. With the flag
    // cleared too, an animation that still completes sends no report to the engine.
    _player = nullptr;
    _isEngineWaiting = false;
}

void PokerPlayerMed::onRemove() {
    if (_player)
        Logger::log(Logger::CHECKPOINT_LOG, "player removed from facade seat=" + std::to_string(_player->seat) +
                                                ", id=" + std::to_string(_player->id));
}

void PokerPlayerMed::launchPokerState(Point tap) const {
    sendNotification(SHOW_POKER_STATE, PokerStateParamVO{tap, _player});
}

void PokerPlayerMed::showDecision(const Notification& notification) {
    const auto& decision = notification.body.as<DecisionDataVO>();
    // A newcomer may have the seat before the busted player's figure is gone.
    const auto seated = proxy<PokerGameProxy>().getPlayerFromSeat(decision.playerIndex);
    if (decision.playerIndex != _player->seat || !seated || seated->id != _player->id)
        return;

    // Set before either branch, because both lead to `reportDecisionShown`, which reads it. A
    // decision that is not from the engine clears it, so its animation ends without a report.
    _isEngineWaiting = decision.fromAI;
    if (isRoundSkipped())
        reportDecisionShown();
    else
        // The arm makes the move that the seat's box names.
        _figure->animatePlayer(moveFor(decision.tableWord), decision.tableWord != DecisionType::CHECK);
    sendNotification(TROPHY_ACTION_PLAYER_ACTION, notification.body);
}

void PokerPlayerMed::reportDecisionShown() const {
    if (_isEngineWaiting)
        sendNotification(REPORT_VIEW_FINISH, poker::ViewReport::NEXT_PLAYER);
}

void PokerPlayerMed::drumFingers() {
    // The drumming is left out while the table runs faster than normal.
    if (StageJuggler::instance().pokerTimeScale() <= 1)
        _figure->animatePlayer(Move::TAP);
}

void PokerPlayerMed::dealTo(const PositionDataVO& target) {
    _figure->animatePlayer(Move::DEAL);
    const Point seat = require(_figure->parent()).position();
    // The quarter turn makes 0 the direction of smaller y. A target 100 above the dealer gives
    // -PI/2 + PI/2 = 0, and one 100 to the right gives 0 + PI/2.
    _figure->turnDealerTo(std::atan2(target.y - seat.y, target.x - seat.x) + PI / 2);
}

void PokerPlayerMed::showResult(const PokerRoundCompleteDataVO& result) {
    const int seat = _player->seat;
    const auto mood = result.seatStates.find(seat);
    // A seat without a state has its mood cleared, while a nervous one keeps the mood it shows.
    if (mood == result.seatStates.end())
        _figure->animatePlayerMood(std::nullopt);
    else if (mood->second != PokerPlayerStates::NERVOUS)
        _figure->animatePlayerMood(mood->second);

    // The fire is separate from the mood: it goes out unless this hand's result still lists the
    // seat.
    if (std::ranges::count(result.emotionCollection.onFire, seat) == 0)
        _figure->stopOnFire();

    // One sound per winning figure, however often the seat is listed, and none in a skipped round.
    if (std::ranges::count(result.winnerList, seat, &PokerGameWinnerDataVO::seatId) > 0 && !isRoundSkipped())
        sendNotification(
            PLAY_PLAYER_SOUND,
            SoundManagerDataVO{.id = _player->id, .soundName = SoundNames::PLAYER_WIN, .gender = _player->gender});
}

void PokerPlayerMed::swayAfter(double seconds, std::optional<double> homeX) {
    PokerJuggler::instance().delayCall(this, seconds, [this, homeX] {
        const double home = _figure->animateIdle(_swayRandom, homeX);
        // The chain continues from inside its own callback, so there is never more than one sway
        // pending. A draw of 0.25 gives a rest of 1 + 0.25 * 8 = 3 seconds.
        swayAfter(std::lerp(SHORTEST_REST, LONGEST_REST, _swayRandom.next()), home);
    });
}

} // namespace boxcar
