#pragma once

#include "poker/FixedCards.hpp"
#include "poker/RoundObj.hpp"

namespace boxcar {
class Random;
}

namespace boxcar::poker {

/// Takes the cards of a hand out of its deck: at random, or as a fixed deal names them. No card is burnt.
class Dealing {
public:
    Dealing(RoundObj& round, const std::optional<FixedCards>& fixedCards, Random& random)
        : _round(round), _fixedCards(fixedCards), _random(random) {}

    /// Gives two cards of a fresh deck to each seat that is dealt in.
    void setPlayerCards();
    /// Draws the whole board in advance, and swaps the cards that will win to that seat.
    void favour(int seat);
    /// Adds the cards of the hand's present street to the board, and returns them.
    std::vector<CardDataVO> getTableCards();

private:
    void resetDeck();
    void pickTableCards();
    CardDataVO nextHoleCard(int seat, std::size_t index);
    CardDataVO nextTableCard();
    CardDataVO spliceRandomCard();
    CardDataVO spliceFixedCard(int id);
    CardDataVO spliceAt(std::ptrdiff_t index);
    bool isReserved(const CardDataVO& card) const;

    RoundObj& _round;
    const std::optional<FixedCards>& _fixedCards;
    Random& _random;
};

} // namespace boxcar::poker
