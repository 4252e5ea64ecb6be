#pragma once

#include "base/Payload.hpp"

#include <stdexcept>
#include <string>
#include <vector>

namespace boxcar {

/// The ids in a body that is one id or a `std::vector<std::string>` of them. Any other body throws `complaint`.
inline std::vector<std::string> idsIn(const Payload& body, const char* complaint) {
    if (const auto* const ids = body.find<std::vector<std::string>>())
        return *ids;
    if (const auto* const id = body.find<std::string>())
        return {*id};
    throw std::invalid_argument(complaint);
}

} // namespace boxcar
