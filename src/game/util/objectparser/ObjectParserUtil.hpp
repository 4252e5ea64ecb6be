#pragma once

#include "records/TableDataVO.hpp"

#include <nlohmann/json_fwd.hpp>
#include <string>

/// What the parsers of the embedded data share. A missing value reads as 0, false or the empty text; a missing list
/// or nested object makes a parser throw.
namespace boxcar::ObjectParserUtil {

/// The data writes most numbers as texts, like "-110".
double number(const nlohmann::json& object, const char* key);
int integer(const nlohmann::json& object, const char* key);
bool flag(const nlohmann::json& object, const char* key);
std::string text(const nlohmann::json& object, const char* key);

PositionDataVO parsePositionDataVO(const nlohmann::json& data);

/// Fills the part that tournaments and cash games have in common.
void readBuyIns(const nlohmann::json& data, auto& spec) {
    spec.buyInMin = integer(data, "buyInMin");
    spec.buyInMax = integer(data, "buyInMax");
    spec.blind = integer(data, "blind");
}

template <class Record>
std::vector<Record> parseList(const auto& list, Record (*parseElement)(const nlohmann::json&)) {
    std::vector<Record> records;
    for (const auto& element : list)
        records.push_back(parseElement(element));
    return records;
}

} // namespace boxcar::ObjectParserUtil
