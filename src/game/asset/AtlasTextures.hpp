#pragma once

#include "base/Object.hpp"

#include <string_view>
#include <vector>

namespace boxcar {

class Texture;

// The pictures of the loaded atlases, by name: what the views draw with, and what `AssetProxy` answers with.

/// The picture of that name in any loaded atlas, or null.
Ptr<Texture> atlasTexture(std::string_view name, bool onlyCurrentZone = false);
Ptr<Texture> pngAtlasTexture(std::string_view name, bool onlyCurrentZone = false);
/// The frames whose names begin with the prefix, in name order; null when there are none.
/// Mind the default: the permanent atlases belong to no zone.
Ptr<const std::vector<Ptr<Texture>>> atlasSequence(std::string_view prefix, bool onlyCurrentZone = true);

} // namespace boxcar
