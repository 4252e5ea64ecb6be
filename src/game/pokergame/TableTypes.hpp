#pragma once

#include "base/EnumText.hpp"

#include <array>

namespace boxcar {

/// The table layouts, by their number of places with the dealer's. The text names the embedded layout file.
enum class TableTypes { TABLE_9, TABLE_6, TABLE_3 };

constexpr auto enumTexts(TableTypes) {
    return std::to_array<std::string_view>({"Table9", "Table6", "Table3"});
}

} // namespace boxcar
