/*
 * Keeps the irritation, heat and nervousness of the seats between 0 and 100 and reports the moods
 * as lists of seats. After a paid hand, updateMoods cools the seats first, then judges how each
 * hand was won or lost, and last lets the profit move the heat. A SeatMood is a short-lived view
 * that writes straight into the save, so several in a row add up on the same seat. Nervousness
 * changes elsewhere, while an opponent decides.
 */
#include "poker/player/model/Moods.hpp"

#include "base/Numbers.hpp"
#include "poker/player/conf/CharacterTuning.hpp"
#include "poker/table/Showdown.hpp"

namespace boxcar::poker {

namespace {

constexpr double MAX_DEFAULT_LOSS_IRRITATION = 13;
constexpr double MAX_GOOD_CALL_BLINDS = 3;
constexpr double LEAST_FIRE_LOSS = 20;
constexpr double MAX_FIRE_GAIN = 87;
constexpr double RELIEF_PER_DECISION = 20;

void change(double& mood, double amount) {
    mood = std::clamp(mood + amount, 0.0, 100.0);
}

/// A whole percentage from `least` to 100.
double percentOf(double part, double whole, double least = 0) {
    return std::clamp(roundHalfUp(part * 100 / whole), least, 100.0);
}

/// Whoever kept the cards down compares them with the best ones shown: it hurts to have thrown the winner away, and it
/// calms to have got out of a lost hand.
void judgeHiddenHands(PokerSave& save, const std::vector<int>& seats, const std::vector<int>& shown) {
    const auto& round = save.round();
    const auto handOf = [&](int seat) { return bestHandOf(round, seat, round.tableCards).foundHand; };
    // The shown list must not be empty, as a maximum is taken from it; checkForIrritation returns
    // before this call if nobody showed.
    const auto bestShown = handOf(std::ranges::max(shown, {}, handOf));
    for (const int seat : seats) {
        if (std::ranges::count(shown, seat) > 0)
            continue;
        // A hidden hand that only equals the best shown one is not lower, so it irritates like a
        // winner thrown away.
        if (round.turnObj.winner.isBest(seat) || handOf(seat) < bestShown)
            SeatMood(save, seat).calmAfterGoodCall();
        else
            SeatMood(save, seat).addSteamy(Loss::PLAIN);
    }
}

// Compares who was ahead with who won: ahead without winning is a bad beat, winning from behind is
// luck. A seat that is both or neither keeps its mood here.
void judgeAllIn(PokerSave& save, const std::vector<int>& seats, const Winners& winnersToBe) {
    for (const int seat : seats) {
        const bool hasWon = save.round().turnObj.winner.isBest(seat);
        if (winnersToBe.isBest(seat) && !hasWon) {
            SeatMood(save, seat).addSteamy(Loss::BAD_BEAT);
        } else if (!winnersToBe.isBest(seat) && hasWon) {
            save.players[seat]->lucky = true;
            SeatMood(save, seat).calmAfterGoodCall();
        }
    }
}

void checkForIrritation(PokerSave& save, const std::vector<int>& seats, const ShowList& showCards) {
    const auto& round = save.round();
    for (const int seat : seats) {
        if (!round.turnObj.winner.isBest(seat))
            SeatMood(save, seat).addSteamy(showCards.empty() ? Loss::CLOSED_CARDS : Loss::DEFAULT);
        else if (showCards.empty())
            SeatMood(save, seat).calmAfterGoodCall();
    }

    std::vector<int> shown;
    for (const auto& entry : showCards)
        if (entry.mode == ShowMode::SHOW)
            shown.push_back(entry.id);
    if (shown.empty())
        return;
    judgeHiddenHands(save, seats, shown);
    if (round.winnersToBe)
        judgeAllIn(save, seats, *round.winnersToBe);
}

void processOnFireChanges(PokerSave& save, const std::vector<int>& seats, const std::vector<Payout>& payouts) {
    const auto& round = save.round();
    for (const int seat : seats) {
        // The payout is read only for a seat still playing; one that folded has a profit of minus
        // its stake.
        const Chips won = round.isPlaying(seat) ? payouts[seat].total() : 0;
        SeatMood(save, seat).checkOnFireChanges(won - round.stakeOf(seat));
    }
}

} // namespace

SeatMood::SeatMood(PokerSave& save, int seat)
    : _round(save.round()), _player(*save.players[seat]), _behavior(save.playerBehavior[seat]),
      _stake(_round.stakeOf(seat)), _isUser(save.isUser(seat)) {}

void SeatMood::addSteamy(Loss loss) {
    if (_isUser)
        return;
    const auto& conf = _player.conf.steamyObj;
    const double fullLoss = loss == Loss::BAD_BEAT ? conf.maxBaBadBeat : conf.maxBa;
    // With a fullLoss of 20 and a stepDevider of 10, a stake of 10 blinds is 50 percent and makes
    // 5 steps. A stake that rounds to no step still counts as half a one.
    const double steps = roundHalfUp(inBlinds(_stake) * 100 / fullLoss / conf.stepDevider);
    const double step = loss == Loss::BAD_BEAT       ? conf.stepBadBeat
                        : loss == Loss::CLOSED_CARDS ? conf.stepClosed
                                                     : conf.step;
    double add = (steps == 0 ? 0.5 : steps) * step;
    // A default loss of 30 becomes 12, and one of 40 is held at 13. Of the other losses those
    // under 10 grow, so 7 becomes 11 and passes the mark for a big increase.
    if (loss == Loss::DEFAULT)
        add = std::min(roundHalfUp(add * 0.4), MAX_DEFAULT_LOSS_IRRITATION);
    else if (add < CONSIDERED_BIG_IRRITATION_INCREASE)
        add = roundHalfUp(add * 1.6);
    change(_behavior.irritation, add);
    _behavior.altIrritation = add;
}

void SeatMood::reduceSteamy() {
    calmBy(_player.conf.steamyObj.reduction);
}

void SeatMood::calmAfterGoodCall() {
    // A stake of 7 blinds calms no more than one of 3, and a stake that rounds to 0 blinds calms
    // nothing.
    calmBy(_player.conf.steamyObj.reductionGoodCall * std::min(inBlinds(_stake), MAX_GOOD_CALL_BLINDS));
}

void SeatMood::checkOnFireChanges(Chips profit) {
    const auto& conf = _player.conf.tuning().onFireObj;
    const double blinds = inBlinds(profit);
    // Breaking even, folding without a stake and a win that rounds to 0 blinds all land here and
    // cost at least 20.
    if (blinds <= 0) {
        change(_behavior.onFire, std::min((blinds - conf.penalty) * conf.negStep, -LEAST_FIRE_LOSS));
        return;
    }
    double add = (blinds + conf.penalty) * (conf.posStep > 3 ? 2.4 : conf.posStep);
    // A hot seat heats faster.
    if (add < _behavior.onFire)
        add += roundHalfUp(add / 2);
    change(_behavior.onFire, std::min(add, MAX_FIRE_GAIN));
}

void SeatMood::relax() {
    change(_behavior.nervous, -RELIEF_PER_DECISION);
}

void SeatMood::checkNervousChanges(double blindAmountToCall, double callRanking, double callLimit) {
    const auto& conf = _player.conf.nervousObj;
    // The doubt grows as the ranking falls short of the limit. A clearly good hand makes it
    // negative, and below -2 the price also counts only half.
    const double doubt = callLimit + conf.certaintyPenalty - callRanking;
    const double rankingPart = roundHalfUp(percentOf(doubt, conf.maxUnsure, -100) * conf.maxUnsureRanking / 100);
    double amountPart = roundHalfUp(percentOf(blindAmountToCall, conf.maxBA) * conf.maxBaRanking / 100);
    if (doubt < -2)
        amountPart = roundHalfUp(amountPart / 2);

    // The larger of two pressures counts: 2 blinds staked are 25 percent of 8, while 3 blinds left
    // give 100 - 25 = 75, so the sum below is weighted with 0.95.
    const double atStake = std::max(percentOf(inBlinds(_stake), 8), 100 - percentOf(inBlinds(_player.chipAmount), 12));
    change(_behavior.nervous, roundHalfUp((conf.negStep + amountPart + rankingPart) * (atStake + 20) / 100));
}

double SeatMood::inBlinds(Chips chips) const {
    return roundHalfUp(static_cast<double>(chips) / _round.referenceBlind());
}

void SeatMood::calmBy(double reduction) {
    if (_isUser || _behavior.irritation == 0)
        return;
    const auto& conf = _player.conf.steamyObj;
    // At exactly steamyLevel isSteamy already holds, but the reduction is still taken unscaled.
    const double ratio = _behavior.irritation > conf.steamyLevel ? conf.reductionRatioWhenSteamed : 1;
    change(_behavior.irritation, -reduction * ratio);
}

void updateMoods(PokerSave& save, const ShowList& showCards, const std::vector<Payout>& payouts) {
    auto seats = save.round().dealtSeats();
    std::erase_if(seats, [&](int seat) { return !save.players[seat]; });

    // Cooling has to come before the new irritation because the mood is clamped: 95 less 10 plus
    // 30 ends at 100, the other way round at 90. The lucky flag is cleared here so that judgeAllIn
    // can set it for this hand alone.
    for (const int seat : seats) {
        save.players[seat]->lucky = false;
        SeatMood(save, seat).reduceSteamy();
    }
    checkForIrritation(save, seats, showCards);
    processOnFireChanges(save, seats, payouts);
}

EmotionCollection getEmotionCollection(PokerSave& save) {
    EmotionCollection emotions;
    for (const int seat : save.filledSeats) {
        const SeatMood mood(save, seat);
        const auto list = [seat](std::vector<int>& seats, bool applies) {
            if (applies)
                seats.push_back(seat);
        };
        // The lists are filled independently, so one seat can stand in several of them.
        list(emotions.tilt, mood.isOnTilt());
        list(emotions.steamy, mood.isSteamy());
        list(emotions.onFire, mood.isOnFire());
        list(emotions.lucky, mood.isLucky());
        list(emotions.didBigIrritationIncrease, mood.didBigIrritationIncrease());
    }
    return emotions;
}

} // namespace boxcar::poker
