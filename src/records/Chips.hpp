#pragma once

namespace boxcar {

using Chips = int;

/// Stands where a seat index is expected and there is none.
inline constexpr int NO_SEAT = -1;

} // namespace boxcar
