#pragma once

#include "base/Object.hpp"

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace boxcar {

class Texture;

/// What the asset proxy has made of embedded files so far, by name. Not saved.
struct AssetProxyDataVO {
    std::map<std::string, Ptr<Texture>> cachedTextureList;
    std::map<std::string, Ptr<const nlohmann::json>> cachedJsonList;
};

} // namespace boxcar
