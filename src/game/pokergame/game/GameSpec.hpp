#pragma once

#include "game/pokergame/TableTypes.hpp"

namespace boxcar {

struct BaseGameSpec {
    /// Unset in the specifications that a town carries.
    std::optional<TableTypes> tableType;
};

struct TournamentGameSpec : BaseGameSpec {
    static constexpr std::string_view ALIAS = "TournamentGameSpec";

    int buyInMin = 0;
    int buyInMax = 0;
    /// The starting level on the blind ladder.
    int blind = 0;
    int maxTables = 0;
    int starTables = 0;

    void fields(auto& field) {
        field("tableType", tableType);
        field("buyInMin", buyInMin);
        field("buyInMax", buyInMax);
        field("blind", blind);
        field("maxTables", maxTables);
        field("starTables", starTables);
    }
};

struct CashGameSpec : BaseGameSpec {
    static constexpr std::string_view ALIAS = "CashGameSpec";

    int buyInMin = 0;
    int buyInMax = 0;
    int blind = 0;

    void fields(auto& field) {
        field("tableType", tableType);
        field("buyInMin", buyInMin);
        field("buyInMax", buyInMax);
        field("blind", blind);
    }
};

/// A game with one fixed buy-in.
struct FixedStakeGameSpec : BaseGameSpec {
    int play = 0;
    int buy = 0;
    int blind = 0;

    void fields(auto& field) {
        field("tableType", tableType);
        field("play", play);
        field("buy", buy);
        field("blind", blind);
    }
};

struct TransportGameSpec : FixedStakeGameSpec {
    static constexpr std::string_view ALIAS = "TransportGameSpec";
};

/// The tournament for a big asset.
struct SpecialGameSpec : FixedStakeGameSpec {};

struct MayorGameSpec : FixedStakeGameSpec {};

/// What the games of one level, or of one town, cost and how they are played.
struct GameSpec {
    static constexpr std::string_view ALIAS = "GameSpec";

    TournamentGameSpec tournament;
    CashGameSpec cashGame;
    TransportGameSpec transport;
    /// A town has neither of these two.
    std::optional<SpecialGameSpec> specialTournament;
    std::optional<MayorGameSpec> mayorGame;

    void fields(auto& field) {
        field("tournament", tournament);
        field("cashGame", cashGame);
        field("transport", transport);
        field("specialTournament", specialTournament);
        field("mayorGame", mayorGame);
    }
};

} // namespace boxcar
