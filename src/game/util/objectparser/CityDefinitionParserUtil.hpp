#pragma once

#include "game/texas/CityDefinitionDataVO.hpp"

#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace boxcar::CityDefinitionParserUtil {

/// The towns and big assets, in the order of the file.
std::vector<CityDefinitionDataVO> parseCityDefinitions(const nlohmann::json& data);

} // namespace boxcar::CityDefinitionParserUtil
