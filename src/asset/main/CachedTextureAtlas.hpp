#pragma once

#include "asset/main/AssetContextEvent.hpp"
#include "asset/main/AssetResults.hpp"

namespace boxcar {

struct ResourceObj;

using TextureList = std::vector<Ptr<Texture>>;

/// An atlas that hands out the same textures again and again, and keeps no pixels in main memory: after a lost GPU
/// context it reads its texture file again, between the two `ASSET_ITEM_RESTORE` events.
class CachedTextureAtlas final : public TextureAtlas {
public:
    explicit CachedTextureAtlas(const TextureAtlasResult& atlasResult);

    bool isATF() const { return _isATF; }

    Ptr<Texture> getTexture(std::string_view name) override;
    /// The textures whose names begin with the prefix, in name order, after those of `result`. A prefix that has
    /// found something before gives that same list.
    Ptr<const TextureList> getTextures(std::string_view prefix = {}, TextureList result = {});

    void dispose() override;

protected:
    void onCreate() override;

private:
    void startRestoration();
    void onReloaded();
    void finishRestoration(std::string_view bytes);

    Ptr<Texture> _baseTexture;
    bool _isATF;
    /// The request for the texture file, used for every restoration.
    Ptr<ResourceObj> _resourceObj;
    std::map<std::string, Ptr<Texture>, std::less<>> _cachedTextureDic;
    std::map<std::string, Ptr<const TextureList>, std::less<>> _cachedTextureSequenceDic;
};

} // namespace boxcar
