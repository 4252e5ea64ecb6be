#pragma once

#include "poker/FixedCards.hpp"

namespace boxcar::poker {

/// A preset deal for eight seats, for a developer who wants to see the same hand in every game.
struct TestCardList {
    static constexpr bool useTheseCards = false;

    static FixedCards getCurrentCards();
};

} // namespace boxcar::poker
