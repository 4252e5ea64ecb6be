#pragma once

#include <map>
#include <string>

namespace boxcar {

/// One prize.
struct WildCardPriceDataVO {
    int wildCardAmount = 0;
    int chipAmount = 0;
    int diamondAmount = 0;

    bool operator==(const WildCardPriceDataVO&) const = default;
};

/// The wild-card tournament of one town.
struct WildCardGameSpec {
    int cityId = 0;
    std::string name;
    int playerAmount = 0;
    int buyInWildCard = 0;
    int buyInChip = 0;
    WildCardPriceDataVO place1Price;
    WildCardPriceDataVO place2Price;
    WildCardPriceDataVO place3Price;
    int achievement = 0;
    int leaderBoard = 0;
};

/// By town id.
using WildCardGameSpecs = std::map<int, WildCardGameSpec>;

} // namespace boxcar
