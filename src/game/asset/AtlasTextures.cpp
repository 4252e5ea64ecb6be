/*
 * Passes lookups by name on to the game's one asset manager and keeps nothing itself, so an answer
 * can change as atlases are loaded.
 */
#include "game/asset/AtlasTextures.hpp"

#include "game/asset/KOTAssetManager.hpp"

namespace boxcar {

Ptr<Texture> atlasTexture(std::string_view name, bool onlyCurrentZone) {
    return KOTAssetManager::instance().searchAndGetTextureFromAtlases(name, onlyCurrentZone);
}

Ptr<Texture> pngAtlasTexture(std::string_view name, bool onlyCurrentZone) {
    // Unlike atlasTexture, this sets the manager's last two search options itself.
    return KOTAssetManager::instance().searchAndGetTextureFromAtlases(name, onlyCurrentZone, true, false);
}

Ptr<const std::vector<Ptr<Texture>>> atlasSequence(std::string_view prefix, bool onlyCurrentZone) {
    return KOTAssetManager::instance().searchAndGetTextureSequenceFromAtlases(prefix, onlyCurrentZone, false, true);
}

} // namespace boxcar
