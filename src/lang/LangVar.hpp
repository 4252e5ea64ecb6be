#pragma once

#include <string>
#include <vector>

namespace boxcar {

/// A placeholder argument: its value replaces the first `[key]` of a text.
struct LangVar {
    std::string key;
    std::string value;
};

using LangVars = std::vector<LangVar>;

} // namespace boxcar
