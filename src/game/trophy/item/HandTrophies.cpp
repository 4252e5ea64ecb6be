/*
 * Judges trophies that turn on what happens within a hand, with one rule that also looks back at
 * the hand before. Facts seen during play, such as an all-in or a bluffing raise, are latched when
 * they occur, and the round result then adds whether the user won. Several observers clear
 * themselves when a hand starts, so that a latched fact does not leak into the next.
 */
#include "game/trophy/item/HandTrophies.hpp"

#include <algorithm>

namespace boxcar {
namespace {

constexpr int MOST_BUSTS_TOLD_APART = 3;

// A bluff, in reference bets.
constexpr int BLUFF_RAISE = 3;
constexpr int BLUFF_POT = 5;

/// The weakest hand whose fold is a big laydown, and the stake in reference bets that it takes.
struct LaydownThreshold {
    int betMultiple;
    CardHandType hand;
    int definingValue;
};

LaydownThreshold laydownThreshold(std::optional<PokerGameStates> street) {
    // An unknown street is judged by the river's threshold.
    switch (street.value_or(PokerGameStates::RIVER)) {
    case PokerGameStates::PREFLOP: return {9, CardHandType::PAIR, 10};
    case PokerGameStates::FLOP: return {8, CardHandType::TWO_PAIR, 11};
    case PokerGameStates::TURN: return {9, CardHandType::TWO_PAIR, 10};
    default: return {9, CardHandType::THREE_OF_A_KIND, 10};
    }
}

bool isBigLaydown(const BigLaydownActionParamVO& fold) {
    if (fold.handIndex.empty())
        return false;
    const auto threshold = laydownThreshold(fold.gameState);
    const int stepsAbove = fold.handIndex[0] - static_cast<int>(threshold.hand);
    // A missing defining value counts as 0, which fails for a hand of just the threshold's rank.
    const int definingValue = fold.handIndex.size() > 1 ? fold.handIndex[1] : 0;
    if (stepsAbove < 0 || (stepsAbove == 0 && definingValue < threshold.definingValue))
        return false;
    const int betMultiple = fold.relevantBet == 0 ? 0 : fold.userBet / fold.relevantBet;
    // Each step above the threshold hand lowers the required stake by one bet. On the flop, two
    // pair needs 8 and a hand one step higher needs 7; a stake of 79 at a reference bet of 10
    // divides down to 7, enough only for the latter.
    return betMultiple >= threshold.betMultiple - stepsAbove;
}

template <class T>
bool anyOpponentHas(const std::map<int, T>& bySeat, int userSeat, T wanted) {
    return std::ranges::any_of(bySeat,
                               [&](const auto& entry) { return entry.first != userSeat && entry.second == wanted; });
}

} // namespace

bool BaseAllIn::_isAllIn(const RoundResultParamVO& roundResult, std::optional<int> checkAgainst,
                         std::optional<int> checkBeatedPlayer) {
    // The all-in count includes the user, hence the minus one: three all-in means two others. Five
    // busts are capped to 3 and so match DareAll, while two match DareMore.
    return roundResult.isUserAllIn && roundResult.playersAllInAmount > 0 &&
           (!checkAgainst || roundResult.playersAllInAmount - 1 == *checkAgainst) &&
           (!checkBeatedPlayer || std::min(roundResult.bustedPlayerCount, MOST_BUSTS_TOLD_APART) == *checkBeatedPlayer);
}

void BaseAllInVsX::onRoundResult(const RoundResultParamVO& result) {
    _isAgainst = _isAllIn(result, _others);
    _winned = result.winned;
}

void BaseDare::onRoundResult(const RoundResultParamVO& result) {
    _isAgainst = _isAllIn(result, std::nullopt, _busted);
    _winned = result.winned;
}

void BaseAllInAtState::onPlayerAction(const PlayerActionParamVO& action) {
    // Only the change to all-in counts, on the street last dealt. Later actions still report the
    // user as all-in, and without the old flag they would credit later streets too.
    if (!_isAllin && action.userAllin && _lastState == _state)
        _isAllInAtState = true;
    _isAllin = action.userAllin;
}

void BaseBeatenTrophyItem::onRoundResult(const RoundResultParamVO& result) {
    _winned = result.winned;
    // Without hand types the flag stays false, as the start of the hand left it.
    if (const auto& hands = result.handTypeParam)
        _haveHand = anyOpponentHas(hands->playerHandTypeList, hands->userSeatId, _hand);
}

void BaseAgainstMoodTrophyItem::onRoundResult(const RoundResultParamVO& result) {
    // Must be read before it is overwritten below: if hand 1 leaves an opponent steamy, winning
    // hand 2 counts, but winning hand 1 does not.
    _againtsPlayer = _lateStateBinding;
    _winned = result.winned;
    _lateStateBinding = anyOpponentHas(result.seatStates, result.userSeatId, _mood);
}

void Bluffing::reset() {
    _handType = CardHandType::HIGH_CARD;
    _raised = _winned = false;
}

void Bluffing::onHandType(const HandTypeParamVO& hands) {
    const auto own = hands.playerHandTypeList.find(hands.userSeatId);
    // Each street overwrites the last, so the hand held at the latest deal decides.
    _handType = own == hands.playerHandTypeList.end() ? CardHandType::HIGH_CARD : own->second;
}

void Bluffing::onPlayerAction(const PlayerActionParamVO& action) {
    const bool isBigRaise = action.raisedBet > 0 && action.raisedBet > BLUFF_RAISE * action.relevantBet;
    // The user's own stake is left out of the pot. At a reference bet of 20, the raise must exceed
    // 60 and the others' chips 100.
    const bool isBigPot = action.totalTableBet - action.userBet > BLUFF_POT * action.relevantBet;
    if (action.decisionData.playerIndex == action.userSeatId && isBigRaise && isBigPot)
        _raised = true;
}

void BigLaydown::onBigLaydown(const BigLaydownActionParamVO& fold) {
    if (isBigLaydown(fold))
        _bigLaydown = true;
}

} // namespace boxcar
