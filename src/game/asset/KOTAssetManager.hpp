#pragma once

#include "asset/main/AssetsManager.hpp"
#include "base/AppScope.hpp"

namespace boxcar {

/// The asset manager as the game sets it up: one file at a time from the application directory, and one zone.
class KOTAssetManager final : public AssetsManager {
public:
    static KOTAssetManager& instance() { return appScoped<KOTAssetManager>(); }

    KOTAssetManager() {
        assetPath = "app:/";
        maxAssetZoneCapacity = 1;
        maxConnectionLimit = 1;
        imageDecodingPolicy = ImageDecodingPolicy::ON_LOAD;
        init();
    }
};

} // namespace boxcar
