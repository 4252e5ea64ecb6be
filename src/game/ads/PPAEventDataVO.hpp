#pragma once

#include <cstdint>
#include <string_view>

namespace boxcar {

/// Which paid-per-action events this installation has reached.
struct PPAEventDataVO {
    static constexpr std::string_view ALIAS = "PPAEventDataVO";

    /// One bit per event.
    std::uint32_t state = 0;
    /// When the record was made.
    std::uint32_t dateline = 0;

    void fields(auto& field) {
        field("state", state);
        field("dateline", dateline);
    }
};

} // namespace boxcar
