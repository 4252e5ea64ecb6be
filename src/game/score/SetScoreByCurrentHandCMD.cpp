/*
 * Turns a finished poker round into points for the user. It checks that the user's seat won, then
 * makes up to two separate awards through `ScoreProxy`: one for the hand type and one for the
 * number of players who left. A full house that busts two players brings 25 + 50 = 75.
 */
#include "game/score/SetScoreByCurrentHandCMD.hpp"

#include "game/pokergame/PokerGameProxy.hpp"
#include "game/pokergame/handdetector/CardHandUtil.hpp"
#include "game/score/PointTypes.hpp"
#include "game/score/ScoreProxy.hpp"
#include "log/Logger.hpp"

namespace boxcar {
namespace {

using namespace PointTypes;

/// By `CardHandType`.
constexpr std::array HAND_POINTS = {0,     ONE_PAIR,   TWO_PAIR,       THREE_OF_A_KIND, STRAIGHT,
                                    FLUSH, FULL_HOUSE, FOUR_OF_A_KIND, STRAIGHT_FLUSH,  ROYAL_FLUSH};

/// By the number of players busted.
constexpr std::array BUST_POINTS = {0,
                                    BUST_ONE_PLAYER,
                                    BUST_TWO_PLAYER,
                                    BUST_THREE_PLAYER,
                                    BUST_FOUR_PLAYER,
                                    BUST_FIVE_PLAYER,
                                    BUST_SIX_PLAYER,
                                    BUST_SEVEN_PLAYER};

} // namespace

void SetScoreByCurrentHandCMD::execute(const Notification& notification) {
    const auto& result = notification.body.as<PokerRoundCompleteDataVO>();
    const auto& game = proxy<PokerGameProxy>();
    const int userSeat = game.getUserSeat();
    // Of a shared pot only the last winner scores.
    if (result.winnerList.empty() || result.winnerList.back().seatId != userSeat)
        return;

    // Skips zero, so a hand without points leaves neither a score change nor a log line.
    const auto award = [this](int points) {
        if (points == 0)
            return;
        proxy<ScoreProxy>().setScore(points);
        Logger::log(Logger::NOTIFICATION_LOG, this, std::to_string(points));
    };
    const auto& round = require(game.getRoundData());
    // The enum's value is the index, so `HAND_POINTS` must keep the order of `CardHandType`.
    // Without a detected hand this award is skipped, but the one for busted players still follows.
    if (const auto hand = CardHandUtil::getHandInfo(round.playerCardList.at(userSeat), round.dealerCardList))
        award(HAND_POINTS.at(static_cast<std::size_t>(hand->handType)));
    // The size check guards the unchecked index: counts 0 to 7 have an entry.
    if (result.leaverList.size() < BUST_POINTS.size())
        award(BUST_POINTS[result.leaverList.size()]);
}

} // namespace boxcar
