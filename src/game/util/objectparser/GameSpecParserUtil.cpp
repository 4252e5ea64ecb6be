/*
 * Builds the game specs from the `specs` list, combining stakes read from the JSON with table
 * types fixed in this code. All five game kinds must be present in an entry, because `at` throws
 * on a missing key.
 */
#include "game/util/objectparser/GameSpecParserUtil.hpp"

#include "game/util/objectparser/ObjectParserUtil.hpp"

#include <nlohmann/json.hpp>

namespace boxcar::GameSpecParserUtil {

using namespace ObjectParserUtil;
using nlohmann::json;

namespace {

FixedStakeGameSpec parseFixedStake(const json& data, TableTypes table) {
    // The values are matched by position, so their order must follow the order of the fields in
    // `FixedStakeGameSpec`, with the table type first.
    return {{table}, integer(data, "play"), integer(data, "buy"), integer(data, "blind")};
}

GameSpec parseGameSpec(const json& data) {
    GameSpec spec;
    const json& tournament = data.at("tournament");
    readBuyIns(tournament, spec.tournament);
    spec.tournament.maxTables = integer(tournament, "maxTables");
    spec.tournament.starTables = integer(tournament, "starTables");
    // The table type is not read from the data: changing a game's table means changing it here.
    spec.tournament.tableType = TableTypes::TABLE_9;

    readBuyIns(data.at("cashGame"), spec.cashGame);
    spec.cashGame.tableType = TableTypes::TABLE_6;

    spec.transport = {parseFixedStake(data.at("transport"), TableTypes::TABLE_6)};
    spec.specialTournament = SpecialGameSpec{parseFixedStake(data.at("specialTournament"), TableTypes::TABLE_3)};
    spec.mayorGame = MayorGameSpec{parseFixedStake(data.at("mayorGame"), TableTypes::TABLE_3)};
    return spec;
}

} // namespace

std::vector<GameSpec> parseGameSpecs(const json& data) {
    return parseList(data.at("specs"), parseGameSpec);
}

} // namespace boxcar::GameSpecParserUtil
