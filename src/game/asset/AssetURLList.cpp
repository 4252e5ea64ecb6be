/*
 * Finds a packaged path by the name of its constant, searching a table built from the same list as
 * the constants.
 */
#include "game/asset/AssetURLList.hpp"

#include <utility>

namespace boxcar::AssetURLList {

namespace {

// The macro turns each constant into its name as text and its value, so HatATF is found under
// "HatATF".
constexpr std::pair<std::string_view, std::string_view> PATHS[] = {
#define ASSET_URL(name, path) {#name, name},
#include "game/asset/AssetURLList.inc"
#undef ASSET_URL
};

} // namespace

std::optional<std::string_view> find(std::string_view name) {
    for (const auto& [constant, path] : PATHS)
        if (constant == name)
            return path;
    return std::nullopt;
}

} // namespace boxcar::AssetURLList
