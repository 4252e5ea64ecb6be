/*
 * Builds the city records from parsed JSON, from the `cities` list down through each city's images
 * and game stakes. Nested objects are fetched with `at`, which throws when the key is missing, so
 * a city without `gameSpecs` or `mapPoint` ends the whole parse with an exception.
 */
#include "game/util/objectparser/CityDefinitionParserUtil.hpp"

#include "game/util/objectparser/ObjectParserUtil.hpp"

#include <nlohmann/json.hpp>

namespace boxcar::CityDefinitionParserUtil {

using namespace ObjectParserUtil;
using nlohmann::json;

namespace {

GameDataVO parseGameData(const json& data) {
    return {.cashGameImageName = text(data, "cashGameImageName"),
            .specialTournamentImageName = text(data, "specialTournamentImageName"),
            .tournamentSaloonImageName = text(data, "tournamentSaloonImageName"),
            .isBigAsset = flag(data, "isBigAsset")};
}

GameSpec parseGameSpec(const json& data) {
    // Only the buy-ins and the transport's two amounts are read here; whatever else `GameSpec`
    // holds keeps its initial value.
    GameSpec spec;
    readBuyIns(data.at("tournament"), spec.tournament);
    readBuyIns(data.at("cashGame"), spec.cashGame);
    // The key differs from the field: the transport's `buy` comes from `buyInMin`, while
    // `buildingCount` below comes from `totalBuilding`.
    spec.transport.buy = integer(data.at("transport"), "buyInMin");
    spec.transport.blind = integer(data.at("transport"), "blind");
    return spec;
}

CityDefinitionDataVO parseCity(const json& data) {
    return {.id = integer(data, "id"),
            .name = text(data, "name"),
            .level = integer(data, "level"),
            .jsonName = text(data, "jsonName"),
            .mapPoint = {number(data.at("mapPoint"), "x"), number(data.at("mapPoint"), "y")},
            .image = text(data, "image"),
            .cityGamesData = parseGameData(data.at("cityGamesData")),
            .buildingCount = integer(data, "totalBuilding"),
            .symbolImage = text(data, "symbolImage"),
            .gameSpec = parseGameSpec(data.at("gameSpecs"))};
}

} // namespace

std::vector<CityDefinitionDataVO> parseCityDefinitions(const json& data) {
    return parseList(data.at("cities"), parseCity);
}

} // namespace boxcar::CityDefinitionParserUtil
