#pragma once

#include "records/CardDataVO.hpp"

#include <array>
#include <bit>
#include <cstdint>
#include <span>

namespace boxcar::poker {

/// A set of card values: bit v stands for the value v.
using ValueMask = unsigned;

/// The position of the ace when it stands below the deuce.
inline constexpr int LOW_ACE = 1;
inline constexpr int HAND_SIZE = 5;

constexpr ValueMask valueBit(int value) {
    return 1U << value;
}

/// The five values from `top` down.
constexpr ValueMask straightMask(int top) {
    return 0b11111U << (top - 4);
}

constexpr ValueMask withLowAce(ValueMask values) {
    return values | (values >> (CardDataVO::ACE - LOW_ACE) & valueBit(LOW_ACE));
}

/// Spelled out, because the baseline processor has no instruction for it and the library's call is slow.
constexpr int countValues(ValueMask values) {
    values -= values >> 1 & 0x5555;
    values = (values & 0x3333) + (values >> 2 & 0x3333);
    values = (values + (values >> 4)) & 0x0f0f;
    return static_cast<int>((values + (values >> 8)) & 0x1f);
}

/// Any number of different cards, as one mask of values for each suit.
class CardSet {
public:
    constexpr CardSet() = default;
    constexpr explicit CardSet(std::span<const CardDataVO> cards) {
        for (const auto& card : cards)
            add(card);
    }

    constexpr void add(const CardDataVO& card) {
        _bits |= std::uint64_t{valueBit(card.value)} << SUIT_BITS * static_cast<int>(card.type);
    }

    /// Removes the card of the lowest suit among those of a value, of which the set must hold one.
    constexpr CardDataVO takeOne(int value) {
        const int bit = std::countr_zero(_bits & EVERY_SUIT << value);
        _bits ^= std::uint64_t{1} << bit;
        return CardDataVO::of(value, static_cast<CardType>(bit / SUIT_BITS));
    }

    constexpr CardSet operator|(CardSet other) const {
        other._bits |= _bits;
        return other;
    }

    constexpr ValueMask suit(CardType type) const {
        return static_cast<ValueMask>(_bits >> SUIT_BITS * static_cast<int>(type) & 0xffff);
    }

    constexpr bool contains(int value, CardType type) const { return suit(type) & valueBit(value); }

    /// How many cards of that value the set holds.
    constexpr int count(int value) const {
        return static_cast<int>((_bits >> value & EVERY_SUIT) * EVERY_SUIT >> 3 * SUIT_BITS);
    }

    constexpr int size() const {
        int cards = 0;
        for (const auto type : CARD_TYPES)
            cards += countValues(suit(type));
        return cards;
    }

    /// Entry n holds the values of which the set has more than n cards.
    constexpr std::array<ValueMask, 4> valuesByCount() const {
        const auto c = suit(CardType::CLUBS), d = suit(CardType::DIAMONDS);
        const auto h = suit(CardType::HEARTS), s = suit(CardType::SPADES);
        return {c | d | h | s, (c & d) | (h & s) | ((c | d) & (h | s)), (c & d & (h | s)) | (h & s & (c | d)),
                c & d & h & s};
    }

private:
    static constexpr int SUIT_BITS = 16;
    static constexpr std::uint64_t EVERY_SUIT = 0x0001'0001'0001'0001;

    std::uint64_t _bits = 0;
};

} // namespace boxcar::poker
