/*
 * Puts a seat's place at the table and its cards into numbers that a decision can weigh.
 * describeSituation covers price, stack, opponents and raises, and assessHand rates the cards from
 * chance estimates. decideBalanceAverage joins the two by moving the hand's category up or down
 * with the weighted rankings. The save is only read here.
 */
#include "poker/player/model/Situation.hpp"

#include "base/Numbers.hpp"
#include "poker/player/model/TableMemory.hpp"
#include "poker/table/TurnOrder.hpp"

namespace boxcar::poker {

namespace {

constexpr double TOP = 10;
/// The price at which the warning of earlier raises has its full weight.
constexpr double FULL_WARNING_BLINDS = 7;

double percToCall(const Situation& now) {
    if (now.toCall == 0 || now.ownTotalRoundBet == 0)
        return 0;
    // With 60 to call on a stake of 20 this is 300 percent. A stack below one blind holds it to
    // 50, however high the price is against the stake.
    const double percent = roundHalfUp(now.toCall * 100 / now.ownTotalRoundBet);
    return now.stack < now.referenceBlind ? std::min(percent, 50.0) : percent;
}

double rankRaiseHistory(const RaisedInfo& raises, double others) {
    const double onStreet = TOP - lookUp(raises.timesRaisedInTurn / others, HIST_RAISE_TURN);
    const double inHand = TOP - lookUp(raises.timesRaised / others, HIST_RAISE_ROUND);
    return (onStreet + inHand) / 2;
}

SituationRankings rankSituation(const PokerSave& save, int seat, const Situation& now) {
    const auto& street = STREET_TUNING[save.round().state];
    // Both counts leave out the seat itself and serve as divisors, so at least one opponent is
    // needed. With 3 others still playing, the position ranks 0 if all 3 are ahead and 10 if none
    // is.
    const double others = now.playersStillPlaying - 1;
    const double othersAtTable = static_cast<double>(save.filledSeats.size()) - 1;
    const double blindsInAfterCall = roundHalfUp((now.ownTotalRoundBet + now.toCall) / now.referenceBlind);
    return {
        .ranking_baToCall = TOP - lookUp(now.blindAmountToCall, street.ranking_baToCall_array),
        .ranking_position = TOP - now.playersAmount_aHead * TOP / others,
        .ranking_stillPlaying = TOP - others * TOP / othersAtTable,
        .ranking_state = street.ranking_state,
        .ranking_history_raise = rankRaiseHistory(getAmountRaisedInfo(save.round(), seat), others),
        .ranking_alreadyEnoughIn = TOP - lookUp(blindsInAfterCall, street.alreadyEnoughIn_array),
    };
}

double rankAlreadyRaised(const Situation& now, Street street) {
    if (now.playersRaisedInTurn == 0 || now.blindAmountToCall <= 1)
        return 0;
    const double share = std::min(roundHalfUp(now.playersRaisedInTurn * 100.0 / now.playersStillPlaying), 100.0);
    // The share gives an index from 0 to 10, and at throws if the table is shorter. 2 raisers
    // among 5 players read entry 4, of which a price of 3 blinds lets about 43 percent count.
    const double rating = STREET_TUNING[street].negRating_alreadyRaised.at(toInt(roundHalfUp(share / 10)));
    return rating * std::min(now.blindAmountToCall * 100 / FULL_WARNING_BLINDS, 100.0) / 100;
}

double steamyInfluence(double irritation, const SteamyConf& conf) {
    if (irritation < conf.steamyLevel)
        return 0;
    // The two limits match isSteamy and isOnTilt in SeatMood, so a seat's play and its listed mood
    // change at the same points.
    return irritation < conf.tiltLevel ? 80 : 100;
}

double possibilityCategory(const ChanceEstimate& byRiver, const CharacterTuning& tuning) {
    const int own = lookUp(byRiver.ownRanking, tuning.rankingToPossibility_array);
    // An own category of 5 against 8 is a lead of -3 and gives 4; a lead from -1 to 3 leaves the
    // category alone.
    const int lead = own - lookUp(byRiver.otherRanking, tuning.rankingToPossibility_array);
    if (lead < -3)
        return own - 2;
    if (lead < -1)
        return own - 1;
    return lead > 3 ? own + 1 : own;
}

} // namespace

Situation describeSituation(const PokerSave& save, int seat, Chips toCall) {
    const auto& round = save.round();
    const auto& player = *save.players[seat];
    Situation now;
    now.referenceBlind = round.referenceBlind();
    now.toCall = toCall;
    // Rounded to whole blinds, so later tests for a price of at most 1 also let through anything
    // under 1.5.
    now.blindAmountToCall = roundHalfUp(now.toCall / now.referenceBlind);
    now.stack = player.chipAmount;
    now.ownTotalRoundBet = round.stakeOf(seat);
    now.investPerc = (round.totalTableBet + now.toCall) * 100 / (now.ownTotalRoundBet + now.toCall);
    now.percToCall = percToCall(now);

    now.playersRaisedInTurn = round.turnObj.playersRaised;
    now.raisedThisTurn = round.turnObj.actions_array[seat].timesRaisedInTurn;
    now.playersStillPlaying = round.playersPlayingAmount;
    now.playersAmount_aHead = getAmountPlayersAhead(round, seat);
    now.playersAmountBeforeMe = now.playersStillPlaying - 1 - now.playersAmount_aHead;

    // The helpers from here on read the fields of now, so those set above have to be in place
    // first.
    now.rankings = rankSituation(save, seat, now);
    now.ranking_alreadyRaised = rankAlreadyRaised(now, round.state);
    now.steamyInflPerc = steamyInfluence(save.playerBehavior[seat].irritation, player.conf.steamyObj);
    return now;
}

HandAssessment assessHand(const std::vector<ChanceEstimate>& estimates, const CharacterTuning& tuning, Street street) {
    const auto& [own, other, otherHigh] = estimates.at(0);
    HandAssessment hand;
    hand.winFeel = 100 - otherHigh * 100 / other;
    // An own strength of 0 cannot be a divisor and gives 0. For 50 against 40 this is 80,
    // oppDiffPerc is 125 and oppDiff is 10.
    hand.otherChanceFeel = own == 0 ? 0 : other * 100 / own;
    hand.oppDiffPerc = own == 0 ? 0 : own * 100 / other;
    hand.oppDiff = own - other;
    hand.chanceCat = lookUp(hand.winFeel, tuning.ranking_feel_array[street]);
    hand.possCat = possibilityCategory(estimates.back(), tuning);

    const double feel = STREET_TUNING[street].feelWeight;
    const double possibility = STREET_TUNING[street].possibilityWeight;
    // Rounding up favours the hand: weights of 2 and 1 on categories 6 and 5 give 5.67, which
    // counts as 6.
    hand.cat = std::ceil((feel * hand.chanceCat + possibility * hand.possCat) / (feel + possibility));
    return hand;
}

double decideBalanceAverage(double cat, const SituationRankings& rankings, const SituationRankings& weights) {
    // The rankings can shift the category by a quarter of its distance to 10 either way. A
    // category of 6 becomes 5 at an average ranking of 0, stays 6 at 5 and becomes 7 at 10.
    const double maxBalance = (TOP - cat) * 5 / 10;
    if (maxBalance <= 0)
        return TOP;

    using Rankings = SituationRankings;
    double sum = 0, total = 0;
    for (const auto side :
         {&Rankings::ranking_baToCall, &Rankings::ranking_position, &Rankings::ranking_stillPlaying,
          &Rankings::ranking_state, &Rankings::ranking_history_raise, &Rankings::ranking_alreadyEnoughIn}) {
        sum += rankings.*side * weights.*side;
        total += weights.*side;
    }
    if (total == 0)
        return cat;
    const double shift = -maxBalance / 2 + sum / total * 10 * maxBalance / 100;
    return std::max(cat + roundHalfUp(shift * 100) / 100, 0.0);
}

} // namespace boxcar::poker
