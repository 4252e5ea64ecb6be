#pragma once

#include "poker/PokerSave.hpp"
#include "poker/table/PotDivision.hpp"
#include "records/EmotionCollection.hpp"
#include "records/ShowCardEntry.hpp"

namespace boxcar::poker {

/// How a hand was lost.
enum class Loss {
    /// What every hand that is not won costs.
    DEFAULT,
    /// The folded hand would have won.
    PLAIN,
    /// The hand was ahead when the chips went in.
    BAD_BEAT,
    /// No cards were shown.
    CLOSED_CARDS,
};

/// The moods of one seated player. The user can be on fire and lucky, but is never irritated.
class SeatMood {
public:
    static constexpr double CONSIDERED_BIG_IRRITATION_INCREASE = 10;
    static constexpr double ON_FIRE_LEVEL = 60;

    SeatMood(PokerSave& save, int seat);

    /// The more the seat had in the hand, the more the loss irritates it.
    void addSteamy(Loss loss);
    /// The cooling of every hand.
    void reduceSteamy();
    void calmAfterGoodCall();
    void checkOnFireChanges(Chips profit);
    /// The relief with which every decision starts.
    void relax();
    /// A dear call, a close one and a short stack all make nervous.
    void checkNervousChanges(double blindAmountToCall, double callRanking, double callLimit);

    bool isSteamy() const { return _behavior.irritation >= _player.conf.steamyObj.steamyLevel; }
    bool isOnTilt() const { return _behavior.irritation >= _player.conf.steamyObj.tiltLevel; }
    bool isOnFire() const { return _behavior.onFire >= ON_FIRE_LEVEL; }
    bool isLucky() const { return _player.lucky; }
    bool didBigIrritationIncrease() const { return _behavior.altIrritation >= CONSIDERED_BIG_IRRITATION_INCREASE; }

private:
    double inBlinds(Chips chips) const;
    void calmBy(double reduction);

    const RoundObj& _round;
    const PlayerModel& _player;
    PlayerBehavior& _behavior;
    Chips _stake;
    bool _isUser;
};

/// Cools, irritates and heats the players who were dealt into the hand that has just been paid and are still seated.
void updateMoods(PokerSave& save, const ShowList& showCards, const std::vector<Payout>& payouts);

EmotionCollection getEmotionCollection(PokerSave& save);

} // namespace boxcar::poker
