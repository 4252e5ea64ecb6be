/*
 * Turns the table situation and a seat's cards into one poker action. The constructor assesses the
 * hand and describes the situation; decide then tests a call, a raise for value and a bluff in
 * that order and sends the outcome through settleStake. The steps share state besides their return
 * values: the raise test leaves its ranking for the bluff, and slow play and some kinds of bluff,
 * noted in the seat's entry, bar further bluffs. Draws come from the Random passed in, so their
 * order affects the results.
 */
#include "poker/player/model/OpponentDecision.hpp"

#include "base/Numbers.hpp"
#include "base/Random.hpp"
#include "poker/ChanceCalculatorOpti.hpp"
#include "poker/player/model/Moods.hpp"
#include "poker/player/model/TableMemory.hpp"
#include "poker/table/TurnOrder.hpp"

namespace boxcar::poker {

namespace {

using enum DecisionType;

constexpr double MAX_CALL_LIMIT = 8;
/// The price, in reference blinds, over which the call limit sweeps its range.
constexpr double CALL_LIMIT_BLINDS = 12;
/// With more than this percentage of its chips in the pot, a seat calls anything.
constexpr double COMMITTED_PERC = 90;
/// A bet of more than this percentage of the stack takes the rest along.
constexpr double ALL_IN_PERC = 95;
/// The share of raises that is taken as normal, and the distance from it at which memory counts fully.
constexpr double USUAL_RAISE_PERC = 20;
constexpr double TELLING_RAISE_PERC = 30;

double cappedPercent(double part, double whole) {
    return std::min(part * 100 / whole, 100.0);
}

} // namespace

// The price is capped at the stack, so a short seat weighs only what it can still pay. _now is
// built from _toCall and therefore has to stay declared after it. _hand is a reference, so it
// shows the assessment that the body fills in.
OpponentDecision::OpponentDecision(PokerSave& save, int seat, Chips chipsNeededToCall, Random& random)
    : _save(save), _random(random), _seat(seat), _street(save.round().state), _player(*save.players[seat]),
      _tuning(_player.conf.tuning()), _hand(_player.assessment), _entry(save.round().turnObj.actions_array[seat]),
      _toCall(std::min(chipsNeededToCall, _player.chipAmount)), _now(describeSituation(save, seat, _toCall)) {
    assessOncePerStreet();
}

PlayerAction OpponentDecision::decide() {
    SeatMood(_save, _seat).relax();

    PlayerAction plan{CHECK};
    if (_toCall > 0)
        plan = decideToCall() ? PlayerAction{CALL, _toCall} : PlayerAction{FOLD};

    // With 40 to call, a raise of 100 becomes 140 because decideToRaise leaves the call out. A
    // bluff of 100 stays 100 as it contains the call, and one of 40 or less is dropped in favour
    // of the plan.
    if (plan.action != FOLD)
        if (const double amount = decideToRaise(); amount > 0)
            return settleStake({RAISE, toInt(plan.addChips + amount)});
    // A hand that is too weak to call may still be played as a bluff.
    if (const double amount = decideToBluffRaise(); amount > _toCall)
        return settleStake({RAISE, toInt(amount)});
    return settleStake(plan);
}

void OpponentDecision::assessOncePerStreet() {
    // Both keys are needed, since the same street comes back in the next hand. Within a street the
    // assessment stays, so repeated decisions judge the cards alike.
    if (_player.lastStateAsked == _street && _player.lastRoundAsked == _save.roundsStarted)
        return;
    if (_entry.chance_array.empty())
        _entry.chance_array = ChanceCalculatorOpti(_save).getInfo(_seat);
    _player.assessment = assessHand(_entry.chance_array, _tuning, _street);
    _player.lastStateAsked = _street;
    _player.lastRoundAsked = _save.roundsStarted;
}

double OpponentDecision::balance(const SituationRankings& weights) const {
    return decideBalanceAverage(_hand.cat, _now.rankings, weights);
}

bool OpponentDecision::decideToCall() {
    const double stake = _now.ownTotalRoundBet;
    // A stake of 950 with 50 left is 95 percent, so the call is made without adding to the
    // nervousness.
    if (stake * 100 / (stake + _now.stack) > COMMITTED_PERC || (stake > 0 && _now.stack < _now.referenceBlind))
        return true;

    const double limit = callLimit();
    const double ranking = callRanking();
    SeatMood(_save, _seat).checkNervousChanges(_now.blindAmountToCall, ranking, limit);
    return ranking >= limit || decideToBluffCall(ranking);
}

double OpponentDecision::callLimit() const {
    const auto& conf = _player.conf;
    const double range = _tuning.callLimitInfluence * conf.callLimit / 100;
    // With a conf.callLimit of 4 and an influence of 50 the range is 2, so the limit is 3 at a
    // price of 0, 4 at 6 blinds and 5 at 12.
    double limit = conf.callLimit - range / 2 + _now.blindAmountToCall * 100 / CALL_LIMIT_BLINDS * range / 100;
    // The cap comes before irritation is taken off, so the deduction starts from 8 at most: 11
    // less 1 gives 7.
    limit = std::min(limit * crowdFactor(), MAX_CALL_LIMIT);
    limit -= _now.steamyInflPerc * conf.steamyObj.InflMax_call / 100;
    return std::clamp(limit + memoryShift(), 0.0, MAX_CALL_LIMIT);
}

/// A dear call needs a better hand the more players are in already.
double OpponentDecision::crowdFactor() const {
    if (_now.blindAmountToCall <= 1)
        return 1;
    const auto& crowd = _tuning.toManyCalled[_street];
    const double players = cappedPercent(_now.playersAmountBeforeMe, crowd.called);
    // Both percentages stop at 100, so the factor ends at 1 + infl: with an infl of 0.4 it is at
    // most 1.4, and 1.1 when each percentage is 50.
    return 1 + cappedPercent(_now.blindAmountToCall, crowd.ba) * (players * crowd.infl / 100) / 100;
}

/// The limit falls against players who seldom raise, and rises against a raise from those who often do.
double OpponentDecision::memoryShift() const {
    const bool isRaised = _now.playersRaisedInTurn > 0;
    if (_street != Street::PREFLOP && !(isRaised && _now.blindAmountToCall > 1))
        return 0;
    const auto memory = getMemoryInfo(_save, _seat);
    if (!memory)
        return 0;

    const double reliability = cappedPercent(memory->averageAsked, isRaised ? MEM_RELI : _tuning.mem_reli_noRaise);
    const double influence = reliability * (isRaised ? _player.conf.maxMem : MAX_MEM_NO_RAISE) / 100;
    // With an influence of 2, an average of 5 gives a restraint of 15, half of 30, and lowers the
    // limit by 1. An average of 35 raises it by only 0.5, and only against a raise.
    const double restraint = roundHalfUp(USUAL_RAISE_PERC - memory->average);
    if (restraint > 0)
        return -cappedPercent(restraint, TELLING_RAISE_PERC) * influence / 100;
    return isRaised ? cappedPercent(-restraint, TELLING_RAISE_PERC) * (influence / 2) / 100 : 0;
}

double OpponentDecision::callRanking() const {
    const auto& street = STREET_TUNING[_street];
    // The poorer the hand is for raising, the more the warning takes off: a balance of 6 and a
    // ranking_alreadyRaised of 50 cost 2.
    const double warning = (10 - balance(street.decision_balance_raise)) * _now.ranking_alreadyRaised / 100;
    return std::max(balance(street.decision_balance) - warning, 0.0);
}

bool OpponentDecision::decideToBluffCall(double ranking) const {
    // A price of three times the own stake or more is refused if the pot would then hold less than
    // 110 percent of what the seat has in. A ranking below 3.5 rules the bluff out at any price.
    if ((_now.investPerc < 110 && _now.percToCall >= 300) || ranking < 3.5)
        return false;

    double catLimit = _tuning.bluffCallLimit;
    // Each player beyond three adds a twelfth, so a bar of 6 becomes 7 with five players.
    if (_now.playersStillPlaying > 3)
        catLimit += catLimit / 12 * (_now.playersStillPlaying - 3);
    if (_now.investPerc >= 140)
        catLimit += _now.percToCall * 100 / 350 * 1.7 / 100;
    // A call that is cheap for the stack lowers the bar.
    if (const double ofStack = roundHalfUp(_now.toCall * 100 / _now.stack); ofStack <= 20)
        catLimit -= (100 - ofStack * 100 / 20) * 1.4 / 100;
    return _hand.cat > catLimit || (_street == Street::RIVER && _hand.possCat > 6);
}

double OpponentDecision::decideToRaise(bool force) {
    const Chips toSpend = _player.chipAmount - _toCall;
    if (toSpend == 0 && !force)
        return 0;

    double strength = balance(STREET_TUNING[_street].decision_balance_raise);
    strength = std::max(strength - calculateSlowPlay(strength), 0.0);

    // This ranking only decides whether to raise, while the size is drawn from strength. From the
    // second own raise on, each takes off a tenth, so 7 after 3 raises is 4.9; irritation comes in
    // after that.
    double ranking = strength;
    if (_now.raisedThisTurn > 1)
        ranking = std::max(ranking - ranking * _now.raisedThisTurn / 10, 0.0);
    ranking += _now.steamyInflPerc * _player.conf.steamyObj.InflMax_raise / 100;
    // Kept even when the test fails, since a value under 2 makes a following bluff smaller.
    _raiseRankingBase = ranking;
    return ranking >= _tuning.decideToRaiseAim[_street] ? getRaiseAmount(strength) : 0;
}

/// How much of a strong hand to hide.
double OpponentDecision::calculateSlowPlay(double ranking) {
    const bool looksAhead =
        _hand.cat >= 6 && _hand.winFeel >= _hand.otherChanceFeel && _hand.possCat >= 5 && _hand.oppDiffPerc >= 100;
    const bool isStrong = ranking >= 6 || looksAhead;
    // On the river with nobody left to act, holding back could win nothing more.
    const bool hasLastWord = _street == Street::RIVER && _now.playersAmount_aHead == 0;
    if (!isStrong || hasLastWord)
        return 0;

    const double penalty = _street == Street::RIVER ? drawRounded(3) : 2 + drawRounded(6);
    if (penalty > 0)
        _entry.slowPlay = true;
    return penalty;
}

/// Whole tens of chips, and then more the higher the level.
double OpponentDecision::getRaiseAmount(double ranking) {
    const double chips = drawChips(STREET_TUNING[_street].raiseAmountMin, _tuning.raiseAmountMax[_street], ranking);
    // Level 10 gives 0 and a factor of 1.4, level 5 gives 50 and a factor of 1.2, so 200 chips
    // become 240.
    const double negLevelPerc = roundHalfUp((10.0 - _player.pokerLevel) * 100 / 10);
    return roundHalfUp(roundHalfUp(chips / 10) * 10 * (1 + (100 - negLevelPerc) * 0.4 / 100));
}

/// The chips of a bluff, the call included; 0 for none.
double OpponentDecision::decideToBluffRaise() {
    if (_entry.bluff == Bluff::PROBE || _entry.bluff == Bluff::STEAL || _entry.slowPlay)
        return 0;
    auto [kind, ranking] = chooseBluff();
    if (kind == Bluff::NONE)
        return 0;

    // The kind is noted before the ranking is checked, so a probe of ranking 1 that loses a point
    // raises nothing and still bars later bluffs.
    _entry.bluff = kind;
    if (_raiseRankingBase && *_raiseRankingBase < 2)
        --ranking;
    if (_now.playersAmount_aHead > 2)
        --ranking;
    if (ranking <= 0)
        return 0;
    return roundHalfUp(drawChips(_tuning.bluffRaiseMin[_street], _tuning.bluffRaiseMax[_street], ranking));
}

// The first matching case wins, so their order sets the priority. A draw is made only when the
// tests before it in its condition hold.
OpponentDecision::BluffPlan OpponentDecision::chooseBluff() {
    const auto& frequencies = _player.conf.bluffConfig;
    const bool noRaiseYet = _now.playersRaisedInTurn == 0;
    const double threat = _hand.otherChanceFeel;

    if (_hand.chanceCat >= 7 && threat > 150 && noRaiseYet)
        return {Bluff::PROBE, 1};
    if (_hand.chanceCat >= 6.4 && threat < 140 && drawRoundedUp(10) < frequencies.smallScareMax)
        return {Bluff::PROBE, 2};
    if (_hand.oppDiff < 0 && _hand.chanceCat >= 5 && threat < 160 && _entry.bluff != Bluff::BAD_FUTURE &&
        drawRoundedUp(5) > 2)
        return {Bluff::BAD_FUTURE, _hand.oppDiff > -8 ? 1 + drawRounded(2) : 3 + drawRounded(3)};
    if (_hand.possCat > 8 && _hand.chanceCat <= 6)
        return {Bluff::GOOD_FUTURE, 2 + drawRounded(2)};
    // The draw allows up to 0, 1 or 2 players ahead. Once this case holds, an empty answer from
    // chooseSteal ends the search and the cases below are not tried.
    if (noRaiseYet && _hand.cat >= 5 && _now.playersAmount_aHead <= drawRoundedUp(3) - 1)
        return chooseSteal();
    if (noRaiseYet && _hand.cat >= 3 && _now.playersAmount_aHead < 2 && drawRoundedUp(10) < frequencies.riskyStealMax)
        return {Bluff::STEAL, 1 + drawRounded(1)};
    if (_hand.oppDiffPerc > 44 && threat >= 180 && threat < 500 && _now.playersRaisedInTurn < 2)
        return chooseFake();
    return {};
}

OpponentDecision::BluffPlan OpponentDecision::chooseSteal() {
    if (drawRounded(10) <= _player.conf.bluffConfig.stealMax)
        return {Bluff::STEAL, 1 + drawRounded(3)};
    if (_now.investPerc >= 240)
        return {Bluff::STEAL, 2 + drawRounded(3)};
    return {};
}

OpponentDecision::BluffPlan OpponentDecision::chooseFake() {
    // Irritation arrives as 0, 80 or 100, which adds 0, 1 or 2 to the highest draw that still
    // bluffs.
    const int temper = (_now.steamyInflPerc >= 80 ? 1 : 0) + (_now.steamyInflPerc == 100 ? 1 : 0);
    if (drawRounded(10) <= _player.conf.bluffConfig.fakeMax + temper)
        return {Bluff::FAKING_HIGHER_CARD, 2 + drawRounded(4)};
    return {};
}

PlayerAction OpponentDecision::settleStake(PlayerAction plan) const {
    const Chips stack = _player.chipAmount;
    if (plan.action == RAISE)
        addHouses(plan);
    // A call of 960 from a stack of 1000 is 96 percent and takes all 1000; being more than the
    // price, it turns into a raise. A call that needs exactly the whole stack stays a call.
    if (plan.addChips * 100.0 / stack > ALL_IN_PERC) {
        plan.addChips = stack;
        if (plan.total() > _toCall)
            plan.action = RAISE;
    }
    if (plan.action == RAISE && plan.addChips < stack)
        meetMinimalRaise(plan);
    if (plan.action == RAISE && CheckIfRaiseCanBeAllin(_save, _seat, plan.total()))
        return {RAISE, stack, _player.housesInPossession()};
    return plan;
}

/// A house stands in for as many chips, unless the hand is good enough to put it on top.
void OpponentDecision::addHouses(PlayerAction& raise) const {
    const bool onTop = _hand.cat >= _tuning.minCatToRaiseExtraHouse && _street != Street::PREFLOP;
    for (auto& house : _player.housesInPossession().house) {
        if (house->value > raise.addChips)
            continue;
        raise.houseObj.house.emplace_back(house);
        raise.houseObj.value += house->value;
        if (!onTop)
            raise.addChips -= house->value;
    }
}

/// A raise that is a little too small is topped up; one that is far too small is given up.
void OpponentDecision::meetMinimalRaise(PlayerAction& raise) const {
    const Chips minimal = _save.round().turnObj.minimalBet;
    const Chips shortfall = minimal - (raise.total() - _toCall);
    if (shortfall <= 0)
        return;
    const Chips topUp = std::min(shortfall, _player.chipAmount - raise.addChips);
    // With a minimum of 100 and 50 to call, a total of 130 lacks 20 and is topped up to 150. A
    // total of 90 lacks 60 and becomes a call of 50, which also drops any staked houses.
    if (topUp * 100.0 / raise.total() <= 10 || topUp * 100.0 / minimal < 30)
        raise.addChips += topUp;
    else
        raise = {_toCall == 0 ? CHECK : CALL, _toCall};
}

double OpponentDecision::drawRounded(double range) {
    return roundHalfUp(_random.next() * range);
}

double OpponentDecision::drawRoundedUp(double range) {
    return std::ceil(_random.next() * range);
}

/// An amount between the bounds that two tables give for a ranking.
double OpponentDecision::drawChips(std::span<const double> least, std::span<const double> most, double ranking) {
    // The index is bounded by least alone, so most needs at least as many entries. Between 2 and 6
    // a draw of 0.5 gives 4, which is 80 chips at a reference blind of 20.
    const auto index = std::clamp<std::ptrdiff_t>(toInt(roundHalfUp(ranking)), 0, std::ssize(least) - 1);
    return (least[index] + _random.next() * (most[index] - least[index])) * _now.referenceBlind;
}

bool decideShowOrHideCard(Random& random) {
    // Rounded values of 0, 1 and 2 pass, which takes a draw under 0.25.
    return roundHalfUp(random.next() * 10) < 3;
}

} // namespace boxcar::poker
