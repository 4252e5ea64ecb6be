#pragma once

#include "game/pokergame/game/WildCardGameSpec.hpp"

#include <nlohmann/json_fwd.hpp>

namespace boxcar::WildCardGameSpecParserUtil {

/// Of two tournaments of one town, the later counts.
WildCardGameSpecs parseWildCardSpecs(const nlohmann::json& data);

} // namespace boxcar::WildCardGameSpecParserUtil
