#pragma once

#include <string>
#include <string_view>

namespace boxcar {

/// The pictures of a town's games.
struct GameDataVO {
    static constexpr std::string_view ALIAS = "GameDataVO";

    std::string cashGameImageName;
    std::string specialTournamentImageName;
    std::string tournamentSaloonImageName;
    /// A mine, park or oil field rather than a town.
    bool isBigAsset = false;

    void fields(auto& field) {
        field("cashGameImageName", cashGameImageName);
        field("specialTournamentImageName", specialTournamentImageName);
        field("tournamentSaloonImageName", tournamentSaloonImageName);
        field("isBigAsset", isBigAsset);
    }
};

} // namespace boxcar
