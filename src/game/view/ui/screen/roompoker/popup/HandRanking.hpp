#pragma once

#include "records/CardDataVO.hpp"

#include <string>
#include <vector>

/// The ten poker hands as the sheets teach them.
namespace boxcar::HandRanking {

inline constexpr int HAND_COUNT = 10;
inline constexpr int HAND_SIZE = 5;

/// 1 for the royal flush, 10 for the high card.
constexpr int placeOf(CardHandType hand) {
    return HAND_COUNT - static_cast<int>(hand);
}

constexpr CardHandType handAt(int place) {
    return static_cast<CardHandType>(HAND_COUNT - place);
}

/// In capitals, in the current language.
std::string nameOf(CardHandType hand);

/// Only the cards that make the hand: two for a pair, five for a straight.
std::vector<CardDataVO> exampleOf(CardHandType hand);

} // namespace boxcar::HandRanking
