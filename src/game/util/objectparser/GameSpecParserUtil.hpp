#pragma once

#include "game/pokergame/game/GameSpec.hpp"

#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace boxcar::GameSpecParserUtil {

/// One specification for each level, the lowest first.
std::vector<GameSpec> parseGameSpecs(const nlohmann::json& data);

} // namespace boxcar::GameSpecParserUtil
