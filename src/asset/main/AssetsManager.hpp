#pragma once

#include "asset/event/AssetsManagerEvent.hpp"
#include "asset/main/AssetGroups.hpp"
#include "asset/main/CachedTextureAtlas.hpp"
#include "resource/ResourceLoader.hpp"

namespace pugi {
class xml_document; // NOLINT(readability-identifier-naming): the library's name
}

namespace boxcar {

/// Turns files into textures, atlases, bitmaps, modules and texts, and keeps them by path, singly or in zones and
/// groups. What is present already is reported within the call that asks for it, all else in a later turn. Of two
/// unfinished requests for one path only the later is reported. A failure is only announced: see `AssetsManagerEvent`.
class AssetsManager : public EventDispatcher {
public:
    /// A manager with the default settings; `init` is up to its user.
    static AssetsManager& instance();

    // Settings, to be made before `init`.
    std::size_t maxAssetZoneCapacity = 3;
    std::string assetPath;
    int maxConnectionLimit = 5;
    ImageDecodingPolicy imageDecodingPolicy = ImageDecodingPolicy::ON_LOAD;

    /// Sets the resource loader up.
    void init();

    /// Makes the zone current, in place of the least recently used one if there is no room. Wait for `ZONE_READY`
    /// before asking for the next.
    void loadAssetZone(AssetZone& assetZone);
    void loadAssetGroup(const Ptr<AssetGroup>& assetGroup, bool dependsCurrentZone = true);

    // With `dependsCurrentZone` the asset is removed with the current zone, if there is one. With `cacheBitmap` the
    // resource loader keeps the file that a texture was made from.
    void loadBitmap(const std::string& targetURL, AssetResult::Callback callback, bool dependsCurrentZone = true);
    void loadModule(const std::string& targetURL, AssetResult::Callback callback, bool dependsCurrentZone = true);
    void loadTEXT(const std::string& targetURL, AssetResult::Callback callback, bool dependsCurrentZone = true);
    void loadTexture(const std::string& targetURL, AssetResult::Callback callback, bool dependsCurrentZone = true,
                     bool cacheBitmap = false);
    void loadATFTexture(const std::string& targetURL, AssetResult::Callback callback, bool dependsCurrentZone = true,
                        bool cacheBitmap = false);
    void loadTextureAtlas(const TextureAtlasAssetItem& textureAtlasItem, TextureAtlasResult::Callback callback,
                          bool dependsCurrentZone = true, bool cacheBitmap = false);
    void loadATFTextureAtlas(const TextureAtlasAssetItem& textureAtlasItem, TextureAtlasResult::Callback callback,
                             bool dependsCurrentZone = true, bool cacheBitmap = false);

    /// Whether the resource loader keeps the file.
    bool isAssetCached(std::string_view targetURL) const;

    // Removal spares the paths that `exceptGroup` lists.
    void removeAsset(const std::string& targetURL);
    void removeAssetZone(std::string zoneName, const BaseAssetGroup* exceptGroup = nullptr);
    void removeAssetGroup(const std::string& assetGroupName, const BaseAssetGroup* exceptGroup = nullptr);
    void removeAllAssetZones();
    void removeAllAssetGroups();
    void removeAllCache();

    // What has not been loaded gives an error line and an empty result.
    Ptr<Texture> getTexture(std::string_view targetURL) const;
    Ptr<CachedTextureAtlas> getTextureAtlas(std::string_view textureTargetURL) const;
    Ptr<Image> getImage(std::string_view targetURL) const;
    Ptr<Image> getImageFromTextureAtlas(std::string_view targetURL, std::string_view imageName) const;
    Ptr<Image> getBitmap(std::string_view targetURL) const;
    std::optional<std::string> getTEXT(std::string_view targetURL) const;
    pugi::xml_document getXML(std::string_view targetURL) const;
    Ptr<ResourceLoader> getModule(std::string_view targetURL) const;
    Payload getObjectFromModule(std::string_view targetURL, std::string_view className) const;
    ModuleClass getClassFromModule(std::string_view targetURL, std::string_view className) const;

    // The first atlas that has something answers; null, without a log line, when none does. `inStandart` admits
    // the atlases with a PNG or JPEG texture.
    Ptr<Texture> searchAndGetTextureFromAtlases(std::string_view name, bool onlyCurrentZone = false,
                                                bool inStandart = true, bool inATF = true) const;
    Ptr<const TextureList> searchAndGetTextureSequenceFromAtlases(std::string_view prefix, bool onlyCurrentZone = false,
                                                                  bool inStandart = true, bool inATF = true) const;

private:
    template <class T>
    using ByName = std::map<std::string, Ptr<T>, std::less<>>;
    using Progress = std::function<void(const std::string& loadedPath)>;

    // Single assets: AssetsManager.cpp
    template <class Item>
    void tieToZone(bool dependsCurrentZone, std::vector<Item> BaseAssetGroup::*list, const Item& item);
    void requestFile(const std::string& path, ResourceTypes type, bool isCaching, ResourceObj::Callback handler);
    void requestKeptFile(const std::string& path, ResourceTypes type, AssetResult::Callback callback);
    void requestTextureFile(const std::string& path, bool isATF, bool isCaching, std::function<void(Ptr<Texture>)> use);
    void requestTexture(const std::string& path, bool isATF, bool isCaching, AssetResult::Callback callback);
    void requestAtlas(TextureAtlasResult request, bool isCaching);
    void buildAtlas(TextureAtlasResult parts, const Ptr<ResourceObj>& xmlFile);
    void report(const AssetResult& result, const AssetResult::Callback& callback);
    void reportAtlas(const TextureAtlasResult& request);
    void onRestoreStarted(const std::string& textureUrl);
    void onRestoreFinished(const std::string& textureUrl);

    // Zones and groups: AssetsManagerZones.cpp
    void requestAssets(BaseAssetGroup lists, const Progress& progress, bool dependsCurrentZone);
    Ptr<AssetZone> findZone(std::string_view name) const;
    void changeCurrentZone(const Ptr<AssetZone>& zone);
    void onZoneAssetLoaded(const std::string& path);
    void onGroupAssetLoaded(const std::string& path);
    void reportGroup(const Ptr<AssetGroup>& group);
    void removeAssets(const BaseAssetGroup& assets, const BaseAssetGroup* exceptGroup);

    // Look-up: AssetsManagerLookup.cpp
    Payload getFromResourcesManager(std::string_view path, std::string_view className = {}) const;
    template <class Found, class Ask>
    Ptr<Found> searchAtlases(bool onlyCurrentZone, bool inStandart, bool inATF, Ask ask) const;
    template <class Found, class Ask>
    Ptr<Found> searchZone(const AssetZone& zone, bool inStandart, bool inATF, Ask ask) const;

    /// The manager's own record, not the object that its caller passed.
    Ptr<AssetZone> _currentZone;
    /// The least recently used first.
    std::vector<Ptr<AssetZone>> _cachedAssetZoneList;
    ByName<Texture> _textureDic;
    ByName<CachedTextureAtlas> _textureAtlasDic;
    ByName<AssetGroup> _assetGroupDic;
    /// The texture paths of the atlases that are being restored.
    std::set<std::string> _lostContextItemDic;
};

} // namespace boxcar
