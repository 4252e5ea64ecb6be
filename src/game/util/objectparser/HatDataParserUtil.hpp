#pragma once

#include "game/hatshop/HatDataVO.hpp"
#include "records/PlayerDataVO.hpp"

#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace boxcar::HatDataParserUtil {

/// The hats of one gender, in the order of the file.
std::vector<HatDataVO> parseHats(const nlohmann::json& data, PlayerGenderType gender);

} // namespace boxcar::HatDataParserUtil
