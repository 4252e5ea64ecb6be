/*
 * Turns text such as "2c 7d" into card records.
 */
#pragma once

#include "records/CardDataVO.hpp"

#include <vector>

namespace boxcar::test {

/// Cards in the usual shorthand: "As Td 2c".
inline std::vector<CardDataVO> cards(std::string_view text) {
    // The order of SUITS must match that of CARD_TYPES, which is indexed by it.
    constexpr std::string_view VALUES = "23456789TJQKA", SUITS = "cdhs";
    std::vector<CardDataVO> list;
    // Two characters and a separator per card.
    for (std::size_t at = 0; at + 1 < text.size(); at += 3)
        list.push_back(CardDataVO::of(CardDataVO::DEUCE + static_cast<int>(VALUES.find(text[at])),
                                      CARD_TYPES.at(SUITS.find(text[at + 1]))));
    return list;
}

} // namespace boxcar::test
