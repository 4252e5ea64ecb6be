#pragma once

#include "records/PokerPlayerHouseDataVO.hpp"

#include <optional>
#include <string>

namespace boxcar {

enum class PlayerType { OPPONENT, USER, DEALER };

constexpr auto enumTexts(PlayerType) {
    return std::to_array<std::string_view>({"opponent", "player", "dealer"});
}

enum class PlayerGenderType { MALE, FEMALE };

constexpr auto enumTexts(PlayerGenderType) {
    return std::to_array<std::string_view>({"male", "female"});
}

/// The texts of PLAYING and FOLDED are text keys: translate them where they are shown.
enum class PlayerState { PLAYING, FOLDED, DECIDED_TO_LEAVE, CHEAT_AND_WIN, NONE };

constexpr auto enumTexts(PlayerState) {
    return std::to_array<std::string_view>({"playerPlaying", "playerFolded", "DecidedToLeave", "CheatAndWin", ""});
}

/// An opponent's style of play, in the order of `PlayerDataVO::styleId`.
enum class CharacterStyle { TIGHT_AGGRESSIVE, TIGHT_PATIENT, LOOSE_AGGRESSIVE, LOOSE_PATIENT };

constexpr auto enumTexts(CharacterStyle) {
    return std::to_array<std::string_view>({"thight_a", "thight_p", "loose_a", "loose_p"});
}

/// The temper that an opponent brings to the table.
enum class MoodName { RELAXED, STEAMY, NERVOUS };

constexpr auto enumTexts(MoodName) {
    return std::to_array<std::string_view>({"Relaxed", "steamy", "nervous"});
}

/// A player at a table. The game and the engine share one record for each player, and both write to it.
struct PlayerDataVO {
    static constexpr std::string_view ALIAS = "PlayerDataVO";

    /// -1 for the user, -2 for the dealer.
    int id = 0;
    /// A player without a name is not seated.
    std::string name;
    int shirtId = 0;
    int hatId = 0;
    PlayerGenderType gender = PlayerGenderType::MALE;
    PlayerType type = PlayerType::OPPONENT;
    int seat = NO_SEAT;
    bool proDifficulty = false;
    /// 0 has the engine draw one.
    int level = 0;
    /// The engine reads this when it seats the player, and from then on counts the stack itself.
    Chips chipAmount = 0;
    /// A `CharacterStyle`; the engine draws a missing one.
    std::optional<int> styleId;
    HouseList house;
    int negLevel = 0;
    MoodName moodName = MoodName::RELAXED;
    /// The stake in the current hand.
    Chips bet = 0;
    /// The place by total chips, from 1.
    int rank = 0;
    PlayerState state = PlayerState::PLAYING;
    /// 1 at the user's table, 2 and up at a tournament's other tables.
    int tableNumber = 0;

    Chips totalChips() const { return state == PlayerState::DECIDED_TO_LEAVE ? 0 : bet + chipAmount; }

    void fields(auto& field) {
        field("id", id);
        field("name", name);
        field("shirtId", shirtId);
        field("hatId", hatId);
        field("gender", gender);
        field("type", type);
        field("seat", seat);
        field("proDifficulty", proDifficulty);
        field("level", level);
        field("chipAmount", chipAmount);
        field("styleId", styleId);
        field("house", house);
        field("negLevel", negLevel);
        field("moodName", moodName);
        field("bet", bet);
        field("rank", rank);
        field("state", state);
        field("tableNumber", tableNumber);
    }
};

using PlayerList = SharedList<PlayerDataVO>;
using ConstPlayerList = std::vector<std::shared_ptr<const PlayerDataVO>>;

} // namespace boxcar
