#pragma once

#include "poker/player/conf/Character.hpp"
#include "records/Street.hpp"

namespace boxcar::poker {

/// What an opponent makes of its cards at its first decision of a street.
struct HandAssessment {
    /// The percentage of a hidden hand's strength that stays below the present hand.
    double winFeel = 0;
    /// A hidden hand's strength as a percentage of the own.
    double otherChanceFeel = 0;
    /// The own strength less a hidden hand's, and as a percentage of it.
    double oppDiff = 0, oppDiffPerc = 0;
    /// How good the hand is now, how good it may become, and the two weighed together.
    double chanceCat = 0, possCat = 0, cat = 0;
};

/// One filled seat: its stack, houses and character. The user has one too, and is never asked to decide.
struct PlayerModel {
    static constexpr std::string_view ALIAS = "PlayerModel";

    /// The seat.
    int playerNumber = 0;
    Chips chipAmount = 0;
    int pokerLevel = 0;
    Character conf;
    /// The game's own record of the player, which also holds the houses.
    Shared<PlayerDataVO> playerData;

    // These last for a street or a hand, and are not stored.
    HandAssessment assessment;
    int lastRoundAsked = -1;
    Street lastStateAsked = Street::WINNER;
    /// Won the last hand all-in against the odds.
    bool lucky = false;

    /// Sets the seat up for the player. A missing level or style is drawn, and written back into the record.
    void init(std::shared_ptr<PlayerDataVO> player, Random& random);

    std::shared_ptr<const PlayerDataVO> getPlayerData() const { return playerData; }
    /// The houses that are not in the pot, to be staked.
    HouseBetDataVO housesInPossession();
    /// What the houses that are not in the pot are worth, and how many they are.
    Chips possessionValue() const;
    int possessionCount() const;

    void fields(auto& field) {
        field("playerNumber", playerNumber);
        field("chipAmount", chipAmount);
        field("pokerLevel", pokerLevel);
        field("conf", conf);
        field("playerData", playerData);
    }
    void unstored(auto& member) {
        member(assessment);
        member(lastRoundAsked);
        member(lastStateAsked);
        member(lucky);
    }
};

} // namespace boxcar::poker
