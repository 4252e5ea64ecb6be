#pragma once

#include "base/Geometry.hpp"
#include "game/pokergame/game/GameSpec.hpp"
#include "game/town/GameDataVO.hpp"

namespace boxcar {

/// One town or big asset of the map.
struct CityDefinitionDataVO {
    /// A `TownId`.
    int id = 0;
    std::string name;
    int level = 0;
    std::string jsonName;
    Point mapPoint;
    int dailyProfit = 0;
    std::string image;
    GameDataVO cityGamesData;
    int buildingCount = 0;
    std::string symbolImage;
    GameSpec gameSpec;
};

} // namespace boxcar
