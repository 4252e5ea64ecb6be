/*
 * Lists a group's distinct paths and counts those that have loaded, each once.
 */
#include "asset/main/AssetGroups.hpp"

namespace boxcar {

std::set<std::string> BaseAssetGroup::paths() const {
    std::set<std::string> all;
    for (const auto* list : {&textures, &atfTextures, &bitmaps, &modules, &textFiles})
        all.insert(list->begin(), list->end());
    for (const auto* list : {&textureAtlasses, &atfTextureAtlasses})
        for (const auto& atlas : *list)
            all.insert(atlas.textureURL);
    return all;
}

// Forgets the earlier paths too; otherwise a second load of the same group would count nothing and
// stay incomplete. A total of 0 is complete at once.
void BaseAssetGroup::startCounting(int total) {
    totalAssetCount = total;
    loadedAssetCount = 0;
    _loadedPaths.clear();
}

bool BaseAssetGroup::countLoaded(const std::string& path) {
    const bool isNew = _loadedPaths.insert(path).second;
    loadedAssetCount += isNew;
    return isNew;
}

} // namespace boxcar
