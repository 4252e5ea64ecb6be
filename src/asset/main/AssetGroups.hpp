#pragma once

#include "base/Object.hpp"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace boxcar {

/// The two files of an atlas. The texture path is its identity.
struct TextureAtlasAssetItem {
    std::string textureURL;
    std::string xmlURL;
};

/// A named set of assets to load.
struct BaseAssetGroup {
    std::string name;
    int totalAssetCount = 0;
    int loadedAssetCount = 0;
    /// With a PNG or JPEG texture.
    std::vector<TextureAtlasAssetItem> textureAtlasses;
    std::vector<TextureAtlasAssetItem> atfTextureAtlasses;
    std::vector<std::string> textures;
    std::vector<std::string> atfTextures;
    std::vector<std::string> bitmaps;
    std::vector<std::string> modules;
    std::vector<std::string> textFiles;

    /// Every listed path once; an atlas by its texture path.
    std::set<std::string> paths() const;
    bool isComplete() const { return loadedAssetCount >= totalAssetCount; }

    void startCounting(int total);
    /// Counts a loaded path, and tells whether it was new: a path may be listed, and so reported, several times.
    bool countLoaded(const std::string& path);

private:
    std::set<std::string> _loadedPaths;
};

struct AssetGroup : BaseAssetGroup {
    /// Called when the group is complete.
    std::function<void(const Ptr<AssetGroup>&)> callback;
};

/// The assets of one screen. Only the most recently used zones stay loaded.
struct AssetZone : BaseAssetGroup {
    /// The groups that go when the zone goes; kept by the asset manager.
    std::vector<Ptr<AssetGroup>> assetGroups;
};

} // namespace boxcar
