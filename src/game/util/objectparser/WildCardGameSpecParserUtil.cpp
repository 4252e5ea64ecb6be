/*
 * Reads the `wildCardSpecs` array into tournament records and files each under its `cityId`.
 */
#include "game/util/objectparser/WildCardGameSpecParserUtil.hpp"

#include "game/util/objectparser/ObjectParserUtil.hpp"

#include <nlohmann/json.hpp>

namespace boxcar::WildCardGameSpecParserUtil {

using namespace ObjectParserUtil;
using nlohmann::json;

namespace {

// A place need name only what it pays, since an absent amount reads as 0.
WildCardPriceDataVO parsePrice(const json& data) {
    return {.wildCardAmount = integer(data, "wildCard"),
            .chipAmount = integer(data, "chip"),
            .diamondAmount = integer(data, "diamond")};
}

WildCardGameSpec parseSpec(const json& data) {
    // `prices` and its three places are required even where a place pays nothing: a missing one
    // throws, and then no tournament at all is returned.
    const json& prices = data.at("prices");
    return {.cityId = integer(data, "cityId"),
            .name = text(data, "name"),
            .playerAmount = integer(data, "playerAmount"),
            .buyInWildCard = integer(data, "buyInWildCard"),
            .buyInChip = integer(data, "buyInChip"),
            .place1Price = parsePrice(prices.at("place1")),
            .place2Price = parsePrice(prices.at("place2")),
            .place3Price = parsePrice(prices.at("place3")),
            .achievement = integer(data, "achievement"),
            .leaderBoard = integer(data, "leaderBoard")};
}

} // namespace

WildCardGameSpecs parseWildCardSpecs(const json& data) {
    WildCardGameSpecs specs;
    // Assigning by index overwrites, where an insert would keep the first: two entries with
    // `cityId` 3 leave the second. An entry without the field lands under 0.
    for (const auto& spec : parseList(data.at("wildCardSpecs"), parseSpec))
        specs[spec.cityId] = spec;
    return specs;
}

} // namespace boxcar::WildCardGameSpecParserUtil
