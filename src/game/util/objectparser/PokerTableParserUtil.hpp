/*
 * Declares the parser that turns a table's JSON layout into `TableDataVO`.
 */
#pragma once

#include "records/TableDataVO.hpp"

#include <nlohmann/json_fwd.hpp>

namespace boxcar::PokerTableParserUtil {

TableDataVO parseTableDataVO(const nlohmann::json& data);

} // namespace boxcar::PokerTableParserUtil
