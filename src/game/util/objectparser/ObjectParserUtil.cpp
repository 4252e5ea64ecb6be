/*
 * Reads single fields out of JSON objects. Whole numbers and positions go through `number`, so
 * they too accept texts.
 */
#include "game/util/objectparser/ObjectParserUtil.hpp"

#include "base/Numbers.hpp"

#include <nlohmann/json.hpp>

namespace boxcar::ObjectParserUtil {

using nlohmann::json;

double number(const json& object, const char* key) {
    const auto value = object.find(key);
    if (value == object.end())
        return 0;
    // `strtod` takes the leading number: "-110" gives -110, and a text that starts with none gives
    // 0 instead of an error.
    if (value->is_string())
        return std::strtod(value->get_ref<const std::string&>().c_str(), nullptr);
    // A null or a boolean throws here.
    return value->get<double>();
}

int integer(const json& object, const char* key) {
    return toInt(number(object, key));
}

bool flag(const json& object, const char* key) {
    return object.value(key, false);
}

std::string text(const json& object, const char* key) {
    return object.value(key, "");
}

PositionDataVO parsePositionDataVO(const json& data) {
    return {number(data, "x"), number(data, "y"), number(data, "r")};
}

} // namespace boxcar::ObjectParserUtil
