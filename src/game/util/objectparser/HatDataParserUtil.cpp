/*
 * Reads the `hatList` array into hat records and drops those made for the other gender.
 */
#include "game/util/objectparser/HatDataParserUtil.hpp"

#include "game/util/objectparser/ObjectParserUtil.hpp"

#include <nlohmann/json.hpp>

namespace boxcar::HatDataParserUtil {

using namespace ObjectParserUtil;
using nlohmann::json;

namespace {

HatDataVO parseHat(const json& data) {
    return {.id = integer(data, "id"),
            .availableIn = data.value("avalibleIn", std::vector<int>()),
            .cityLevel = integer(data, "cityLevel"),
            .isForMale = flag(data, "isForMale"),
            .price = integer(data, "price"),
            .isOwned = flag(data, "isOwned")};
}

} // namespace

std::vector<HatDataVO> parseHats(const json& data, PlayerGenderType gender) {
    auto hats = parseList(data.at("hatList"), parseHat);
    // For MALE the flagged hats stay, otherwise the unflagged ones; a hat that lacks the flag
    // reads as false.
    std::erase_if(hats, [&](const auto& hat) { return hat.isForMale != (gender == PlayerGenderType::MALE); });
    return hats;
}

} // namespace boxcar::HatDataParserUtil
