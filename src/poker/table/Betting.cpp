#include "poker/table/Betting.hpp"

#include "base/Numbers.hpp"
#include "base/Random.hpp"
#include "poker/player/conf/CharacterTuning.hpp"
#include "poker/player/model/TableMemory.hpp"
#include "poker/table/TurnOrder.hpp"

#include <utility>

namespace boxcar::poker {

namespace {

using enum DecisionType;

PlayerAction fitToTable(const PokerSave& save, int seat, PlayerAction action) {
    const auto& turn = save.round().turnObj;
    const Chips stack = save.players[seat]->chipAmount;
    const Chips missing = chipsShortOfHighestBet(turn, seat);
    // More than the call would be a bet that nobody is left to answer.
    if (action.action != FOLD && action.total() > missing && isUnanswerable(save.round(), seat))
        action = {missing > 0 ? CALL : CHECK, std::max<Chips>(missing, 0)};
    if (action.addChips > stack) {
        action.addChips = stack;
        if (action.action == RAISE && action.total() <= missing)
            action.action = CALL;
    } else if (action.total() < missing && action.addChips < stack) {
        action = {FOLD};
    }
    return action;
}

void checkAllIn(PokerSave& save, int seat) {
    if (save.players[seat]->chipAmount > 0)
        return;
    auto& round = save.round();
    round.turnObj.actions_array[seat].action = ALL_IN;
    if (std::exchange(round.playersPlaying[seat]->allIn, true))
        return;
    round.playersAllIn_array.push_back(seat);
    ++round.playersAllInAmount;
    if (save.isUser(seat))
        round.allin = UserAllIn{round.state};
}

void fold(PokerSave& save, int seat) {
    processToMemory(save, seat, &ActionCounts::folded);
    auto& round = save.round();
    // The last seat stays in whatever it says: the pot has to go to somebody.
    if (round.isPlaying(seat) && round.playersPlayingAmount > 1) {
        round.playersPlaying[seat]->playing = false;
        --round.playersPlayingAmount;
    }
}

/// The counters follow what the action is called, whatever it put in.
void countAction(PokerSave& save, int seat, DecisionType action) {
    auto& turn = save.round().turnObj;
    if (action == CHECK) {
        ++turn.playersChecked;
        processToMemory(save, seat, &ActionCounts::checked);
    } else if (action == CALL) {
        ++turn.playersCalled;
        processToMemory(save, seat, &ActionCounts::called);
    } else if (action == RAISE) {
        processToMemory(save, seat, turn.playersRaised == 0 ? &ActionCounts::raised : &ActionCounts::reRaised);
        turn.playersChecked = turn.playersCalled = 0;
        ++turn.playersRaised;
    }
}

/// The highest bet follows what was put in, whatever the action is called.
void updateHighestBet(RoundObj& round, int seat) {
    auto& turn = round.turnObj;
    const Chips increment = turn.actions_array[seat].bet - turn.highestBet;
    if (increment <= 0)
        return;
    turn.minimalBet = std::max(turn.minimalBet, increment);
    turn.previousHighestBet = turn.highestBet;
    turn.highestBet += increment;
    turn.highestBetOwner = seat;
    ++turn.actions_array[seat].timesRaisedInTurn;
    ++round.playersPlaying[seat]->timesRaised;
}

/// Before the flop the big blind is the bet. A raise of nothing still counts: whoever follows it raises.
bool hasBet(const TurnObj& turn) {
    return turn.highestBet > 0 || turn.playersRaised > 0;
}

void noteAnswerToUsersAllIn(RoundObj& round, int seat) {
    if (round.allin && round.allin->state == round.state && std::ranges::count(round.allin->players, seat) == 0)
        round.allin->players.push_back(seat);
}

} // namespace

void initTurn(RoundObj& round, int activePerson, Chips highestBet, int highestBetOwner) {
    round.turnObj = {
        .minimalBet = round.bigBlindBet,
        .actions_array = std::vector<SeatAction>(round.playersPlaying.size()),
        .activePerson = activePerson,
        .highestBet = highestBet,
        .highestBetOwner = highestBetOwner,
        .highestBetStartTurn = highestBet,
        .btnRaiseAvailable = round.state == Street::PREFLOP,
    };
}

void putIntoPot(PokerSave& save, int seat, PlayerAction action) {
    auto& round = save.round();
    save.players[seat]->chipAmount -= action.addChips;
    // The houses of the action are the player's own records.
    for (auto& house : action.houseObj.house)
        house->status = HouseStatus::BETTED;
    round.playersPlaying[seat]->bet += action.total();
    round.playersPlaying[seat]->bettedChips += action.addChips;
    round.turnObj.actions_array[seat].bet += action.total();
    round.totalTableBet += action.total();
    checkAllIn(save, seat);
}

bool isUnanswerable(const RoundObj& round, int seat) {
    const auto others = round.playingSeats();
    return std::ranges::all_of(others, [&](int other) { return other == seat || round.isAllIn(other); });
}

std::optional<UncalledExcess> uncalledExcess(const PokerSave& save) {
    const auto& round = save.round();
    const auto seats = round.dealtSeats();
    if (seats.size() < 2)
        return std::nullopt;
    const auto byStake = [&](int one, int other) { return round.stakeOf(one) < round.stakeOf(other); };
    const int owner = *std::ranges::max_element(seats, byStake);
    // A seat that can still act could match up to all it has; one that folded or went all in has said its last.
    Chips matchable = 0;
    for (const int seat : seats) {
        if (seat == owner)
            continue;
        // A player who has left the table, busted by the payout, has nothing behind.
        const auto& player = save.players[seat];
        const bool canAct = player && round.isPlaying(seat) && !round.isAllIn(seat);
        matchable =
            std::max(matchable, round.stakeOf(seat) + (canAct ? player->chipAmount + player->possessionValue() : 0));
    }
    // A staked house is not split: what comes back is chips, and no more of them than were put in.
    const Chips excess = std::min(round.stakeOf(owner) - matchable, round.playersPlaying[owner]->bettedChips);
    if (excess <= 0)
        return std::nullopt;
    return UncalledExcess{owner, excess};
}

Chips chipsNeededToCall(const RoundObj& round, int seat) {
    // Nobody left could match a full big blind that was posted short.
    if (isUnanswerable(round, seat))
        return chipsShortOfHighestBet(round.turnObj, seat);
    const Chips least = round.state == Street::PREFLOP ? round.bigBlindBet : 0;
    return chipsShortOfHighestBet(round.turnObj, seat) + std::max<Chips>(least - round.turnObj.highestBet, 0);
}

Chips chipsShortOfHighestBet(const TurnObj& turn, int seat) {
    return turn.highestBet - turn.actions_array.at(seat).bet;
}

PlayerAction simplify(PlayerAction action) {
    if (action.action == FOLD || action.addChips < 0)
        return {FOLD};
    if (action.houseObj.house.empty() || action.houseObj.value <= 0)
        action.houseObj = {};
    if (action.action == BET || action.action == ALL_IN)
        action.action = RAISE;
    if (action.action == CALL && action.addChips == 0 && action.houseObj.value == 0)
        action.action = CHECK;
    return action;
}

DecisionType tableWord(const PlayerAction& applied, bool streetHadBet) {
    if (applied.action == RAISE && !streetHadBet)
        return BET;
    if (applied.action == CHECK && applied.total() > 0)
        return CALL;
    return applied.action;
}

UserActionDataVO offerTo(const PokerSave& save, int seat, Chips chipsRequired) {
    const auto& turn = save.round().turnObj;
    const Chips stack = save.players[seat]->chipAmount;
    const bool streetHasBet = hasBet(turn);
    // As `applyAction` would book it: fitted to the stack, and all in when nothing is left behind.
    auto call = fitToTable(save, seat, simplify({CALL, chipsRequired}));
    const bool callTakesStack = call.action != FOLD && call.addChips >= stack;
    if (callTakesStack)
        call.action = ALL_IN;
    UserActionDataVO offer{.chipsRequired = chipsRequired,
                           .minimalBet = turn.minimalBet,
                           .callWord = tableWord(call, streetHasBet),
                           .betWord = tableWord({RAISE}, streetHasBet)};
    // A bet needs chips beyond the call, and somebody who could still answer it.
    if (!callTakesStack && !isUnanswerable(save.round(), seat)) {
        offer.smallestBet = std::min(stack, chipsRequired + turn.minimalBet);
        offer.largestBet = stack;
    }
    return offer;
}

AppliedAction applyAction(PokerSave& save, int seat, PlayerAction action) {
    action = fitToTable(save, seat, std::move(action));
    auto& round = save.round();
    auto& turn = round.turnObj;
    const bool streetHadBet = hasBet(turn);
    auto& entry = turn.actions_array[seat];
    entry.action = action.action;
    entry.lastHouseValueBetted = action.houseObj.value;

    if (action.action == FOLD) {
        fold(save, seat);
    } else {
        countAction(save, seat, action.action);
        noteAnswerToUsersAllIn(round, seat);
    }
    putIntoPot(save, seat, action);
    updateHighestBet(round, seat);
    if (action.total() > round.bigBlindBet)
        turn.btnRaiseAvailable = false;

    entry.chipsAmountAsked = turn.highestBet;
    entry.asked = true;
    turn.activePerson = getNextPlayerIndex(round, seat);
    action.action = *entry.action;
    return {action, tableWord(action, streetHadBet)};
}

double drawDecisionDelay(Street street, DecisionType action, double pokerTimeScale, Random& random) {
    constexpr ByStreet<double> LONGEST_THOUGHT = {500, 1100, 1300, 1700};
    constexpr double EASY_DECISION_SAVING = 500;
    constexpr double LEAST_DELAY = 200;
    constexpr double JITTER = 100;
    constexpr std::array FACTOR_BY_TIME_SCALE = {1.0, 1.0, 0.8, 0.6, 0.5, 0.5};

    const double saving = action == FOLD || action == CHECK ? EASY_DECISION_SAVING : 0;
    const double thought = random.next() * std::max(LONGEST_THOUGHT[street] - saving, LONGEST_THOUGHT.preflop);
    const double delay = std::ceil(thought + LEAST_DELAY + random.next() * JITTER);
    const int scale = std::clamp<int>(toInt(pokerTimeScale), 0, FACTOR_BY_TIME_SCALE.size() - 1);
    return std::ceil(delay * FACTOR_BY_TIME_SCALE[scale]);
}

} // namespace boxcar::poker
