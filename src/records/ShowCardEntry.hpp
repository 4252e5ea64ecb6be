#pragma once

#include <vector>

namespace boxcar {

enum class ShowMode { SHOW, HIDE };

/// Whether a seat turns its hole cards up.
struct ShowCardEntry {
    /// The seat.
    int id = 0;
    ShowMode mode = ShowMode::SHOW;

    bool operator==(const ShowCardEntry&) const = default;
};

/// In the order of revealing.
using ShowList = std::vector<ShowCardEntry>;

} // namespace boxcar
