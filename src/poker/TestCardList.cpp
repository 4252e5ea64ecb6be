#include "poker/TestCardList.hpp"

#include "records/CardDataVO.hpp"

namespace boxcar::poker {

FixedCards TestCardList::getCurrentCards() {
    using enum CardType;
    const auto id = [](int value, CardType type) { return CardDataVO::of(value, type).id; };
    // Strong hands all round, to bring about all-ins and side pots; the user, at seat 3, makes a royal flush.
    return {{{id(12, CLUBS), id(12, DIAMONDS)},
             {id(11, CLUBS), id(11, DIAMONDS)},
             {id(9, SPADES), id(8, SPADES)},
             {id(14, SPADES), id(13, SPADES)},
             {id(14, CLUBS), id(13, DIAMONDS)},
             {id(14, HEARTS), id(13, HEARTS)},
             {id(5, SPADES), id(4, SPADES)},
             {id(2, CLUBS), id(2, DIAMONDS)}},
            {id(12, SPADES), id(11, SPADES), id(2, HEARTS), id(7, DIAMONDS), id(10, SPADES)}};
}

} // namespace boxcar::poker
