#pragma once

#include "log/Logger.hpp"

namespace boxcar::poker {

/// Writes a line in the engine's name, from whichever of its parts.
inline void logForEngine(std::string_view type, std::string_view message, std::string_view funcName = {}) {
    Logger::log(type, "[object PokerModel]", message, funcName);
}

} // namespace boxcar::poker
