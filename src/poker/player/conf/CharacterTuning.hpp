#pragma once

#include "records/Street.hpp"

#include <algorithm>
#include <array>
#include <span>

/// The opponents' tuning. Amounts are in reference blinds ("ba"); rankings and categories run from 0 to 10.
/// The irregular entries are deliberate: the opponents are balanced with them.
namespace boxcar::poker {

/// Thresholds to look a value up in, or values by a ranking.
using Scale = std::array<double, 11>;
using BluffScale = std::array<double, 10>;

/// One value for each of the four betting streets.
template <class T>
struct ByStreet {
    T preflop, flop, turn, river;

    constexpr const T& operator[](Street street) const {
        switch (street) {
        case Street::PREFLOP: return preflop;
        case Street::FLOP: return flop;
        case Street::TURN: return turn;
        default: return river;
        }
    }
};

/// How a situation looks from each side; also the weights with which a decision takes these into account.
struct SituationRankings {
    double ranking_baToCall = 0;
    double ranking_position = 0;
    double ranking_stillPlaying = 0;
    double ranking_state = 0;
    double ranking_history_raise = 0;
    double ranking_alreadyEnoughIn = 0;
};

/// What all characters have in common on one street.
struct StreetTuning {
    /// The weights of the feel and of the possibility in the hand category.
    double feelWeight, possibilityWeight;
    double ranking_state;
    Scale ranking_baToCall_array;
    Scale alreadyEnoughIn_array;
    /// By the share of raises among the players still in, in tenths.
    Scale negRating_alreadyRaised;
    /// By the raise ranking.
    Scale raiseAmountMin;
    SituationRankings decision_balance;
    SituationRankings decision_balance_raise;
};

/// With `called` players already in and `ba` to call, the call limit grows by the factor `infl`.
struct CrowdTuning {
    double called, ba, infl;
};

/// A bluff frequency is `base` and a draw of up to `spread`.
struct BluffDraw {
    int spread, base;
};

/// How the on-fire value follows a hand's profit.
struct OnFireConf {
    double penalty, negStep, posStep;
};

/// What sets a style apart.
struct CharacterTuning {
    /// The call limit at level 0, and what it gains by level 20.
    double callLimitBase, maxLevelInflPoints;
    /// The percentage of the call limit over which it moves with the price.
    double callLimitInfluence;
    double bluffCallLimit;
    /// The remembered actions at which memory counts fully, when nobody has raised.
    double mem_reli_noRaise;
    double minCatToRaiseExtraHouse;
    /// How much slower the character cools at level 0 than at level 20.
    double reductionSpread;
    bool calmsWithLevel;
    OnFireConf onFireObj;
    BluffDraw steal, riskySteal, fake, smallScare;
    std::span<const double> rankingToPossibility_array;
    /// Thresholds of the win feel.
    ByStreet<Scale> ranking_feel_array;
    ByStreet<double> decideToRaiseAim;
    ByStreet<CrowdTuning> toManyCalled;
    ByStreet<Scale> raiseAmountMax;
    ByStreet<BluffScale> bluffRaiseMin, bluffRaiseMax;
};

inline constexpr double MEM_RELI = 15;
inline constexpr double MAX_MEM_NO_RAISE = 3.3;
/// Thresholds of the raises for each other player, on this street and in this hand.
inline constexpr Scale HIST_RAISE_TURN = {0, 0, 0, 0.1, 0.2, 0.25, 0.3, 0.4, 0.5, 0.6, 0.7};
inline constexpr Scale HIST_RAISE_ROUND = {0, 0, 0, 0.1, 0.25, 0.5, 0.6, 0.7, 0.5, 0.6, 0.7};

extern const ByStreet<StreetTuning> STREET_TUNING;
/// By `CharacterStyle`.
extern const std::array<CharacterTuning, 4> CHARACTER_TUNING;

/// The position of the last threshold that the value passes before the first one it does not; 0 when it passes none.
constexpr int lookUp(double value, std::span<const double> thresholds) {
    const auto stop = std::ranges::find_if_not(thresholds, [value](double threshold) { return value > threshold; });
    return std::max(static_cast<int>(stop - thresholds.begin()) - 1, 0);
}

} // namespace boxcar::poker
