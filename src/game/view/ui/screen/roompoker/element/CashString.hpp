#pragma once

#include "records/Chips.hpp"

#include <string>

namespace boxcar {

/// The amount with a dot before its thousands and its millions: "1.234.567".
inline std::string cashString(Chips amount) {
    std::string text = std::to_string(amount);
    for (const std::size_t tail : {6, 3})
        if (text.size() > tail)
            text.insert(text.size() - tail, ".");
    return text;
}

} // namespace boxcar
