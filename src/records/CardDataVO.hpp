#pragma once

#include <array>
#include <string_view>

namespace boxcar {

enum class CardType { CLUBS, DIAMONDS, HEARTS, SPADES };

inline constexpr std::array CARD_TYPES = {CardType::CLUBS, CardType::DIAMONDS, CardType::HEARTS, CardType::SPADES};

/// The hand index: the kinds of poker hand from the weakest up.
enum class CardHandType {
    HIGH_CARD,
    PAIR,
    TWO_PAIR,
    THREE_OF_A_KIND,
    STRAIGHT,
    FLUSH,
    FULL_HOUSE,
    FOUR_OF_A_KIND,
    STRAIGHT_FLUSH,
    ROYAL_FLUSH,
};

/// A playing card, for the engine and the game alike. A default-constructed one is no card.
struct CardDataVO {
    static constexpr std::string_view ALIAS = "CardDataVO";
    static constexpr int DEUCE = 2, JACK = 11, QUEEN = 12, KING = 13, ACE = 14;
    static constexpr int SUIT_SIZE = 13;
    static constexpr int DECK_SIZE = 52;

    /// 1 (the two of clubs) to 52 (the ace of spades).
    int id = 0;
    /// 2 to 14.
    int value = 0;
    CardType type = CardType::CLUBS;

    static constexpr CardDataVO of(int value, CardType type) {
        return {static_cast<int>(type) * SUIT_SIZE + value - 1, value, type};
    }
    static constexpr CardDataVO fromId(int id) {
        return {id, (id - 1) % SUIT_SIZE + DEUCE, static_cast<CardType>((id - 1) / SUIT_SIZE)};
    }

    bool operator==(const CardDataVO&) const = default;

    void fields(auto& field) {
        field("id", id);
        field("value", value);
        field("type", type);
    }
};

/// The two hole cards of a seat.
struct PokerPlayerCards {
    static constexpr std::string_view ALIAS = "PokerPlayerCards";

    CardDataVO firstCard;
    CardDataVO secondCard;

    bool operator==(const PokerPlayerCards&) const = default;

    void fields(auto& field) {
        field("firstCard", firstCard);
        field("secondCard", secondCard);
    }
};

} // namespace boxcar
