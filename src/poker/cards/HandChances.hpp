#pragma once

#include "poker/cards/CardSet.hpp"

namespace boxcar::poker {

/// A hand that some cards hold or may come to hold.
struct HandCandidate {
    CardHandType type;
    /// The higher value, the value of the three, or the top of a straight or flush.
    int first;
    /// The second value of a high card, two pair or full house; 0 for the other kinds.
    int second;
    /// In percent.
    double chance;
};

/// What a player has, has seen and is still to get.
struct Outlook {
    CardSet held;
    /// The cards that cannot come any more, the held ones included.
    CardSet known;
    int newCards = 0;
    /// High cards do not follow `newCards`: they count only hole cards that are still hidden.
    int newHighCards = 0;
};

/// The chance of every hand from the royal flush down to the best one already held.
///
/// Chances are counted from outs, so a draw with more outs than it needs is counted several times over and the sum can
/// pass 100. The opponents' thresholds are tuned to exactly this.
class HandChances {
public:
    explicit HandChances(const Outlook& outlook);

    /// Those with any chance, the higher kinds first.
    std::span<const HandCandidate> candidates() const { return {_candidates.data(), _size}; }

private:
    /// What a candidate needs from the new cards, and in how many ways it can get it.
    struct Requirement {
        double ways = 1;
        int needed = 0;

        Requirement operator+(Requirement other) const { return {ways * other.ways, needed + other.needed}; }
    };

    /// The values that each straight counted so far lacks, by its top.
    using Gaps = std::array<ValueMask, CardDataVO::ACE + 1>;

    // Each search walks its candidates from the highest down, and answers whether it stopped at one that is held.
    bool searchStraightFlushPerc(CardHandType type, int highestTop, int lowestTop);
    bool searchSameKindPerc(CardHandType type, int amount);
    bool searchTwoValuesPerc(CardHandType type, int firstAmount, int secondAmount, int newCards);
    bool searchFlushPerc();
    bool searchStraightPerc();

    static Requirement pool(int needed, int outs);
    static bool isNewGap(Gaps& gaps, int top, ValueMask missing);
    int getOuts(int value) const;
    Requirement ofValue(int value, int amount) const;
    Requirement ofFlush(CardType suit, int top) const;
    double calculateOutsToPercentage(Requirement requirement, int newCards) const;
    bool record(CardHandType type, int first, int second, Requirement requirement, int newCards);

    static constexpr std::size_t MAX_CANDIDATES = 4 + 36 + 13 + 156 + 36 + 10 + 13 + 78 + 13 + 78;

    Outlook _outlook;
    int _deckAmount;
    std::array<Gaps, CARD_TYPES.size()> _suitedGaps{};
    std::array<HandCandidate, MAX_CANDIDATES> _candidates;
    std::size_t _size = 0;
};

} // namespace boxcar::poker
