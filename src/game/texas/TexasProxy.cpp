/*
 * Keeps the places in a map by id, filled from the embedded JSON, and answers the queries about
 * them from that map. The list getters differ only in the test they hand to `select`, which walks
 * the map and copies the matches, so a caller owns its list. Queries about one place go through
 * the private `city`, which turns the null of `getCityDefinition` into a failure.
 */
#include "game/texas/TexasProxy.hpp"

#include "game/asset/AssetProxy.hpp"
#include "game/asset/embed/EmbedAssets.hpp"
#include "game/town/townlist/TownId.hpp"
#include "game/util/objectparser/CityDefinitionParserUtil.hpp"
#include "lang/LanguageManager.hpp"
#include "platform/text/Unicode.hpp"

namespace boxcar {
namespace {

constexpr double MAP_UNITS_PER_DAY = 54;

// Indexed by level, so the order matters: level 0 is red and level 5 is blue.
constexpr std::array LEVEL_COLORS = {CityColor::RED,    CityColor::YELLOW, CityColor::ORANGE,
                                     CityColor::PURPLE, CityColor::GREEN,  CityColor::BLUE};

std::vector<int> idsOf(const TexasProxy::Definitions& cities) {
    std::vector<int> ids;
    for (const auto& city : cities)
        ids.push_back(city.id);
    return ids;
}

} // namespace

TexasProxy::TexasProxy() : Proxy(NAME) {
    init({});
}

// The record is taken over first, so an embedded town replaces an adopted one with the same id,
// while adopted ids unknown to the JSON stay.
void TexasProxy::init(TexasProxyDataVO data) {
    _data = std::move(data);
    const auto& json = proxy<AssetProxy>().getJson(EmbedAssets::CityDefinitionListJSON);
    for (const auto& definition : CityDefinitionParserUtil::parseCityDefinitions(json))
        _data.cities[definition.id] = definition;
}

TexasProxy::Definitions TexasProxy::getAllCityDefinitions() const {
    return select([](const auto&) { return true; });
}

TexasProxy::Definitions TexasProxy::getAllBigAssetDefinitions() const {
    return select([](const auto& each) { return each.cityGamesData.isBigAsset; });
}

TexasProxy::Definitions TexasProxy::getAllCityDefinitionsExceptBigAssets() const {
    return select([](const auto& each) { return !each.cityGamesData.isBigAsset; });
}

TexasProxy::Definitions TexasProxy::getCityDefinitionsByLevel(int level) const {
    return select([&](const auto& each) { return isCityAtLevel(each.id, level); });
}

const CityDefinitionDataVO* TexasProxy::getCityDefinition(int cityId) const {
    const auto found = _data.cities.find(cityId);
    // The pointer leads into the map itself. Don't keep it across `init`, which replaces the map.
    return found == _data.cities.end() ? nullptr : &found->second;
}

std::string TexasProxy::getCityNameTranslationByCityId(int cityId) const {
    // The text key is built from the town's name, so renaming a town in the data also changes the
    // key that is looked up.
    return translate(toLowerCase(LanguageManager::removeSpaces(city(cityId).name)));
}

std::vector<int> TexasProxy::getAvailableCityIds(int level) const {
    return idsOf(select([&](const auto& each) { return isCityAvailable(each.id, level); }));
}

std::vector<int> TexasProxy::getAllCityIds(int) const {
    return idsOf(getAllCityDefinitions());
}

int TexasProxy::getRandomAvailableCityId(int) const {
    return TownId::AMARILLO;
}

std::string_view TexasProxy::getLevelColor(int level) {
    // Checking both ends lets a caller pass a level outside the table: -1 and 6 both give an empty
    // view.
    return level >= 0 && level < std::ssize(LEVEL_COLORS) ? LEVEL_COLORS[level] : std::string_view();
}

int TexasProxy::getTravelTime(int from, int to) const {
    const Point way = city(to).mapPoint - city(from).mapPoint;
    const double distance = roundHalfUp(std::hypot(way.x, way.y));
    // The distance is rounded before the division and the days after it. A way of (30, 40) is 50
    // units, or 0.93 days, which gives 1; 81 units are 1.5 days, which gives 2. From a town to
    // itself the result would be 0, which `max` raises to 1.
    return std::max(1, toInt(roundHalfUp(distance / MAP_UNITS_PER_DAY)));
}

TexasProxy::Definitions TexasProxy::select(const std::function<bool(const CityDefinitionDataVO&)>& matches) const {
    Definitions selected;
    for (const auto& [id, definition] : _data.cities)
        if (matches(definition))
            selected.push_back(definition);
    return selected;
}

} // namespace boxcar
