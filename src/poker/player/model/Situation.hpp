#pragma once

#include "poker/PokerSave.hpp"
#include "poker/player/conf/CharacterTuning.hpp"

namespace boxcar::poker {

/// The table as an opponent sees it at one decision, apart from its cards.
struct Situation {
    /// The unit of the "blind" amounts.
    double referenceBlind = 0;
    double toCall = 0;
    double blindAmountToCall = 0;
    double stack = 0;
    /// The own stake in this hand.
    double ownTotalRoundBet = 0;
    /// The pot after a call, as a percentage of the own part in it.
    double investPerc = 0;
    /// The call as a percentage of the own stake.
    double percToCall = 0;

    int playersRaisedInTurn = 0;
    /// The own raises on this street.
    int raisedThisTurn = 0;
    int playersStillPlaying = 0;
    /// The others still in, by whether they have yet to act.
    int playersAmount_aHead = 0, playersAmountBeforeMe = 0;

    SituationRankings rankings;
    /// How much the raises of this street warn against a call.
    double ranking_alreadyRaised = 0;
    /// How much of its effect irritation has: 0, 80 or 100.
    double steamyInflPerc = 0;
};

Situation describeSituation(const PokerSave& save, int seat, Chips toCall);

HandAssessment assessHand(const std::vector<ChanceEstimate>& estimates, const CharacterTuning& tuning, Street street);

/// The hand category, moved up or down by at most a quarter of its distance from 10.
double decideBalanceAverage(double cat, const SituationRankings& rankings, const SituationRankings& weights);

} // namespace boxcar::poker
