#pragma once

#include <cstdint>
#include <vector>

namespace boxcar {

using Bytes = std::vector<std::uint8_t>;

} // namespace boxcar
