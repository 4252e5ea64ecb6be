/*
 * Builds the layout of one poker table from nested JSON. The two small helpers turn pairs of
 * positions into records, and `parseList` applies them or the plain position parser to each list.
 */
#include "game/util/objectparser/PokerTableParserUtil.hpp"

#include "game/util/objectparser/ObjectParserUtil.hpp"

#include <nlohmann/json.hpp>

namespace boxcar::PokerTableParserUtil {

using namespace ObjectParserUtil;
using nlohmann::json;

namespace {

CardPositionDataVO parseCardPositions(const json& data) {
    return {parsePositionDataVO(data.at("cardFirst")), parsePositionDataVO(data.at("cardSecond"))};
}

// Exactly the first two elements count: a shorter array throws in `at`, and a longer one has its
// rest ignored.
std::vector<PositionDataVO> parseBlindPositions(const json& pair) {
    return {parsePositionDataVO(pair.at(0)), parsePositionDataVO(pair.at(1))};
}

} // namespace

// Lists keep the order and length they have in the data; `capacity` is a field of its own, not
// derived from them.
TableDataVO parseTableDataVO(const json& data) {
    return {.capacity = integer(data, "capacity"),
            .playerPositionList = parseList(data.at("playerPositionList"), parsePositionDataVO),
            .cardPositionList = parseList(data.at("cardPositionList"), parseCardPositions),
            .blindPositionList = parseList(data.at("blindPositionList"), parseBlindPositions),
            .chipPositionList = parseList(data.at("chipPositionList"), parsePositionDataVO),
            .joinedChipsPosition = parsePositionDataVO(data.at("joinedChipsPosition")),
            .flopAreaPosition = parsePositionDataVO(data.at("flopAreaPosition"))};
}

} // namespace boxcar::PokerTableParserUtil
