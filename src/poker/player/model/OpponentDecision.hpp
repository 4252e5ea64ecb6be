#pragma once

#include "poker/player/model/Situation.hpp"
#include "poker/table/Betting.hpp"

namespace boxcar::poker {

/// One decision of a computer opponent: whether to call, then whether to raise for value, then whether to bluff.
/// It changes the seat's assessment and nervousness, and notes bluffs and slow play for the rest of the street.
class OpponentDecision {
public:
    OpponentDecision(PokerSave& save, int seat, Chips chipsNeededToCall, Random& random);

    /// A fold, check, call or raise; an all-in is the whole stack in `addChips`.
    PlayerAction decide();

    /// The call ranking that a call needs, from 0 to 8.
    double callLimit() const;
    /// The chips of a raise for value, beyond the call; 0 for none. Only `force` weighs one with nothing left to spend.
    double decideToRaise(bool force = false);
    /// Makes a planned action fit the houses, the stack and the smallest raise.
    PlayerAction settleStake(PlayerAction plan) const;

private:
    struct BluffPlan {
        Bluff kind = Bluff::NONE;
        /// Picks the size.
        double ranking = 0;
    };

    void assessOncePerStreet();
    double balance(const SituationRankings& weights) const;

    bool decideToCall();
    double crowdFactor() const;
    double memoryShift() const;
    double callRanking() const;
    bool decideToBluffCall(double ranking) const;

    double calculateSlowPlay(double ranking);
    double getRaiseAmount(double ranking);

    double decideToBluffRaise();
    BluffPlan chooseBluff();
    BluffPlan chooseSteal();
    BluffPlan chooseFake();

    void addHouses(PlayerAction& raise) const;
    void meetMinimalRaise(PlayerAction& raise) const;

    double drawRounded(double range);
    double drawRoundedUp(double range);
    double drawChips(std::span<const double> least, std::span<const double> most, double ranking);

    PokerSave& _save;
    Random& _random;
    const int _seat;
    const Street _street;
    PlayerModel& _player;
    const CharacterTuning& _tuning;
    const HandAssessment& _hand;
    SeatAction& _entry;
    const Chips _toCall;
    const Situation _now;
    /// The outcome of the raise test, if one was made.
    std::optional<double> _raiseRankingBase;
};

/// Whether an opponent who has won uncontested shows the cards: about one time in four.
bool decideShowOrHideCard(Random& random);

} // namespace boxcar::poker
