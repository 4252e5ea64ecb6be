/*
 * Scores how strong a seat is and may become against two hidden cards, as chance times worth
 * summed over the candidates of HandChances. For each look-ahead of the street, estimateChances
 * builds one outlook for the seat and one for the hidden cards, and getHandRanking sums both with
 * the values for the number of seats. The hidden cards are summed once more from a start point
 * that comes from the seat's present hand.
 */
#include "poker/cards/OddsEstimator.hpp"

#include "poker/cards/HandChances.hpp"
#include "poker/cards/HandEvaluator.hpp"

#include <algorithm>

namespace boxcar::poker {

namespace {

constexpr int HAND_TYPES = 10;
constexpr int MIN_SEATS = 2;
constexpr int MAX_SEATS = 8;
constexpr int HIDDEN_CARDS = 2;

/// What each kind of hand is worth, from high card up. The more players, the less the small hands count.
struct HandValues {
    std::array<double, HAND_TYPES> floor;
    std::array<double, HAND_TYPES> ceiling;
};

constexpr std::array<HandValues, MAX_SEATS - MIN_SEATS + 1> HAND_VALUES = {{
    {{2, 9, 23, 33, 39, 42, 46, 50, 52, 54}, {8, 20, 31, 39, 46, 50, 52, 55, 56, 58}},
    {{2, 8, 23, 33, 39, 42, 46, 50, 52, 54}, {7, 19, 30, 39, 46, 50, 52, 55, 56, 58}},
    {{1, 7, 23, 34, 39, 43, 46, 50, 52, 54}, {6, 18, 30, 39, 46, 49, 53, 55, 56, 58}},
    {{1, 6, 23, 34, 38, 43, 46, 50, 53, 55}, {6, 18, 29, 38, 45, 49, 53, 55, 56, 58}},
    {{1, 6, 23, 35, 42, 44, 50, 53, 54, 55}, {5, 17, 29, 38, 45, 49, 54, 56, 57, 58}},
    {{1, 5, 23, 35, 42, 46, 50, 53, 55, 56}, {4, 17, 28, 37, 44, 49, 54, 56, 57, 59}},
    {{1, 4, 23, 35, 43, 46, 50, 53, 55, 56}, {3, 16, 28, 37, 46, 50, 55, 56, 57, 59}},
}};

/// How far a candidate's values lift it from its kind's floor towards the ceiling, in percent by card value.
struct ValueShares {
    std::array<double, CardDataVO::ACE + 1> first{};
    std::array<double, CardDataVO::ACE + 1> second{};

    constexpr ValueShares(const std::array<double, 13>& weights, double firstDivisor, double secondDivisor = 0) {
        for (int value = CardDataVO::DEUCE; value <= CardDataVO::ACE; ++value) {
            const double weight = weights[value - CardDataVO::DEUCE];
            // A share can pass 100: an ace in the big hands gets 450 * 110 / 430, about 115, which
            // lands above the ceiling.
            first[value] = weight * 110 / firstDivisor;
            // Without a divisor the shares stay 0, as does entry 0, so a candidate with no second
            // value adds nothing here.
            second[value] = secondDivisor > 0 ? weight * 110 / secondDivisor : 0;
        }
    }
};

constexpr std::array<double, 13> BIG_HAND_WEIGHTS = {5, 10, 16, 23, 40, 55, 70, 90, 120, 160, 250, 300, 450};
constexpr std::array<ValueShares, HAND_TYPES> VALUE_SHARES = {{
    {{5, 10, 16, 23, 40, 55, 70, 90, 120, 160, 350, 460, 500}, 580, 880},
    {{5, 10, 13, 16, 32, 44, 70, 90, 220, 360, 450, 550, 600}, 700},
    {{5, 10, 16, 23, 40, 55, 70, 90, 120, 260, 350, 400, 480}, 530, 630},
    {{5, 10, 16, 23, 40, 55, 70, 90, 170, 200, 250, 300, 450}, 430},
    {{5, 10, 16, 23, 40, 55, 70, 90, 140, 260, 350, 400, 500}, 530},
    {{5, 10, 16, 23, 40, 55, 70, 130, 220, 360, 450, 500, 550}, 430},
    {BIG_HAND_WEIGHTS, 430, 530},
    {BIG_HAND_WEIGHTS, 430},
    {BIG_HAND_WEIGHTS, 430},
    {BIG_HAND_WEIGHTS, 430},
}};

/// The lowest candidate that a ranking counts.
struct StartPoint {
    CardHandType type = CardHandType::HIGH_CARD;
    int first = CardDataVO::DEUCE;
    int second = CardDataVO::DEUCE;
};

StartPoint startAt(FoundHand hand) {
    if (hand.empty())
        return {};
    // Two bare hole cards must be beaten; later an equal hand counts, since the kickers are not looked at.
    const bool isHoleCardsOnly = hand[3] == 0;
    // Ace and king alone start at a second value of 14, so another ace-king falls short while a
    // pair passes.
    return {hand.type(), hand[1], hand[2] + (isHoleCardsOnly ? 1 : 0)};
}

/// When the starting kind cannot come, the next one takes over its second value. The opponents are tuned to this.
StartPoint firstReachable(const HandChances& chances, StartPoint start) {
    // Candidates run from the higher kinds down, so the last match is the lowest kind that can
    // still come; with no match the royal flush remains.
    auto lowest = CardHandType::ROYAL_FLUSH;
    for (const auto& candidate : chances.candidates())
        if (candidate.type >= start.type)
            lowest = candidate.type;
    return lowest == start.type ? start : StartPoint{lowest, CardDataVO::DEUCE, start.second};
}

bool reaches(const HandCandidate& candidate, const StartPoint& start) {
    if (candidate.type != start.type)
        return candidate.type > start.type;
    if (candidate.first != start.first)
        return candidate.first > start.first;
    // If the start is two pair of 10 and 4, then 10 and 3 fails here, while jack and 2 has already
    // passed by its first value. A kind without a second value needs only an equal first one.
    return candidate.second == 0 || candidate.second >= start.second;
}

double worthOf(const HandCandidate& candidate, const HandValues& values) {
    const auto kind = static_cast<std::size_t>(candidate.type);
    const double share = VALUE_SHARES[kind].first[candidate.first] + VALUE_SHARES[kind].second[candidate.second];
    // At two seats a pair of aces has a share of 600 * 110 / 700, about 94.3, and is worth 9 + 11
    // * 0.943, about 19.4.
    return values.floor[kind] + (values.ceiling[kind] - values.floor[kind]) * share / 100;
}

double getHandRanking(const HandChances& chances, const HandValues& values, const StartPoint& start = {}) {
    const auto candidates = chances.candidates();
    double ranking = 0;
    for (auto candidate = candidates.rbegin(); candidate != candidates.rend(); ++candidate)
        if (reaches(*candidate, start))
            ranking += candidate->chance * worthOf(*candidate, values) / 100;
    return ranking;
}

/// How many board cards each outlook of a street waits for.
std::vector<int> lookAheads(Street street) {
    switch (street) {
    case Street::PREFLOP: return {0, 5};
    case Street::FLOP: return {1, 2};
    case Street::TURN: return {1};
    default: return {0};
    }
}

} // namespace

std::vector<ChanceEstimate> estimateChances(CardSet holeCards, CardSet board, Street street, int filledSeats) {
    // Counts outside the table use the nearest row: one seat is scored as two, nine as eight.
    const auto& values = HAND_VALUES[std::clamp(filledSeats, MIN_SEATS, MAX_SEATS) - MIN_SEATS];
    const auto known = holeCards | board;
    const auto presentHand = startAt(rankHand(known));

    std::vector<ChanceEstimate> estimates;
    for (const int newCards : lookAheads(street)) {
        const HandChances own({known, known, newCards, holeCards.size() > 0 ? 0 : HIDDEN_CARDS});
        // The hidden seat holds only the board, but the hole cards stay in `known` so that they
        // are not counted as its outs. Its own two cards count as new: looking 1 card ahead on the
        // flop gives it 3.
        const HandChances other({board, known, newCards + HIDDEN_CARDS, HIDDEN_CARDS});
        estimates.push_back({getHandRanking(own, values), getHandRanking(other, values),
                             getHandRanking(other, values, firstReachable(other, presentHand))});
    }
    return estimates;
}

} // namespace boxcar::poker
