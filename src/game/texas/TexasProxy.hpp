#pragma once

#include "game/texas/CityDefinitionDataVO.hpp"
#include "platform/mvc/Proxy.hpp"

namespace boxcar {

namespace CityColor {
inline constexpr std::string_view GREEN = "green";
inline constexpr std::string_view ORANGE = "orange";
inline constexpr std::string_view PURPLE = "purple";
inline constexpr std::string_view RED = "red";
inline constexpr std::string_view YELLOW = "yellow";
inline constexpr std::string_view BLUE = "blue";
} // namespace CityColor

struct TexasProxyDataVO {
    std::map<int, CityDefinitionDataVO> cities;
};

/// The towns and big assets of the map, read once from the embedded data; the asset proxy must be registered first.
/// Lists come in the order of the ids. Only `getCityDefinition` accepts an unknown id: the others throw.
class TexasProxy final : public Proxy {
public:
    static constexpr std::string_view NAME = "TexasProxy";

    using Definitions = std::vector<CityDefinitionDataVO>;

    TexasProxy();

    /// Adopts the record and adds the embedded towns to it.
    void init(TexasProxyDataVO data);
    const TexasProxyDataVO& proxyData() const { return _data; }

    Definitions getAllCityDefinitions() const;
    Definitions getAllBigAssetDefinitions() const;
    Definitions getAllCityDefinitionsExceptBigAssets() const;
    Definitions getCityDefinitionsByLevel(int level) const;

    /// Null for an unknown id.
    const CityDefinitionDataVO* getCityDefinition(int cityId) const;
    std::string getCityNameTranslationByCityId(int cityId) const;

    bool isCityAvailable(int cityId, int userCityLevel) const { return city(cityId).level <= userCityLevel; }
    bool isCityAtLevel(int cityId, int level) const { return city(cityId).level == level; }
    bool isBigAsset(int townId) const { return city(townId).cityGamesData.isBigAsset; }

    std::vector<int> getAvailableCityIds(int level) const;
    /// Every id, whatever the level.
    std::vector<int> getAllCityIds(int level) const;
    /// Amarillo is the only town that can be reached, from every ring.
    int getRandomAvailableCityId(int ringLevel) const;

    /// A `CityColor`; empty for a level that has none.
    static std::string_view getLevelColor(int level);
    /// In days, at least one.
    int getTravelTime(int from, int to) const;

private:
    const CityDefinitionDataVO& city(int cityId) const { return require(getCityDefinition(cityId)); }
    Definitions select(const std::function<bool(const CityDefinitionDataVO&)>& matches) const;

    TexasProxyDataVO _data;
};

} // namespace boxcar
