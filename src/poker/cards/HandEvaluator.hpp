#pragma once

#include "poker/cards/CardSet.hpp"

#include <compare>
#include <vector>

namespace boxcar::poker {

/// The ranking list of a hand: its index, then up to five card values, the defining ones before the kickers. Two pair
/// reads [2, high, low, high, low, kicker], a full house [6, three, pair, three, three, pair], and the five-high
/// straight [4, 5, 4, 3, 2, 14]. The better hand compares greater.
class FoundHand {
public:
    /// No hand: what fewer than two cards give.
    constexpr FoundHand() = default;
    constexpr explicit FoundHand(std::uint32_t packed) : _packed(packed) {}

    constexpr bool empty() const { return _packed == 0; }
    constexpr CardHandType type() const { return static_cast<CardHandType>((*this)[0]); }
    /// The entry at a position from 0 to 5; 0 where the cards ran out.
    constexpr int operator[](int position) const { return static_cast<int>(_packed >> shiftOf(position) & 0xf); }
    std::vector<int> toList() const;

    /// Four bits for each entry, the first one highest.
    constexpr std::uint32_t packed() const { return _packed; }
    static constexpr int shiftOf(int position) { return 4 * (HAND_SIZE - position); }

    constexpr auto operator<=>(const FoundHand&) const = default;

private:
    std::uint32_t _packed = 0;
};

/// The cards of a best hand: those that make it, then the kickers.
struct FoundHandCards {
    std::array<CardDataVO, HAND_SIZE> cards{};
    int cardAmount = 0;
    /// How many of the first cards make the hand: 1 for a high card, 2 for a pair, and so on.
    int handCardAmount = 0;
    /// For a showdown's winner, the position of the ranking list that decided the hand; 8 when the pot is split.
    int diffNumber = 0;

    std::span<const CardDataVO> all() const { return std::span(cards).first(cardAmount); }
    std::span<const CardDataVO> withoutKickers() const { return std::span(cards).first(handCardAmount); }

    void fields(auto& field) {
        field.array("cards", cards);
        field("cardAmount", cardAmount);
        field("handCardAmount", handCardAmount);
        field("diffNumber", diffNumber);
    }
};

struct BestHand {
    FoundHand foundHand;
    FoundHandCards foundHandCards;
};

/// Ranks the best five of up to seven cards. Allocates nothing.
FoundHand rankHand(CardSet cards);

/// The ranking together with its cards; of equal cards it takes the lowest suits. Allocates nothing.
BestHand findBestHand(CardSet cards);

} // namespace boxcar::poker
