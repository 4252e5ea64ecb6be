#pragma once

#include <vector>

namespace boxcar::poker {

/// One player is to change tables. Table 0 is the user's.
struct TableMove {
    int moveFrom = 0;
    int moveTo = 0;

    bool operator==(const TableMove&) const = default;
};

/// The moves that close the last tables when the others have room for their players, and otherwise even the tables out.
std::vector<TableMove> equalizeTables(std::vector<int> sizes);

} // namespace boxcar::poker
