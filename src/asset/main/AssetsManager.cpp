/*
 * Loads single assets and keeps the results by path. A load method ties the asset to the current
 * zone, looks for a finished texture or atlas, then for a file that the resource loader keeps, and
 * only then has the file loaded; handlers decode, store and report it. `_textureDic` and
 * `_textureAtlasDic` hold what is built here, while bitmaps, modules and texts stay with the
 * resource loader. `_lostContextItemDic` joins the restorations of single atlases into one
 * process.
 */
#include "asset/main/AssetsManager.hpp"

#include "base/AppScope.hpp"
#include "log/Logger.hpp"
#include "platform/display/Image.hpp"
#include "resource/ResourcesManager.hpp"

namespace boxcar {

AssetsManager& AssetsManager::instance() {
    return appScoped<AssetsManager>();
}

void AssetsManager::init() {
    auto& loader = ResourcesManager::getInstance();
    loader.assetPath = assetPath;
    loader.maxConnectionLimit = maxConnectionLimit;
    loader.imageDecodingPolicy = imageDecodingPolicy;
    loader.showTempVisual = false;
    // Passes a failure on with its data unchanged. This event is all that a requester learns of
    // it, as the callback of a failed load is not called. The listener is in place before
    // `loader.init()`, so a failure during that call is heard too.
    loader.addEventListener(ResourceLumoEvent::RESOURCE_FAILED, this, [this](Event& event) {
        dispatchEventWith(AssetsManagerEvent::ASSET_LOAD_FAILED, event.data);
    });
    loader.init();
}

// `list` is a pointer to a member and picks which of the zone's lists gets the item. Callers tie
// before they request, because a request may report at once and its callback could change the
// current zone. Repeated items are listed again; `paths` and `countLoaded` allow for that.
template <class Item>
void AssetsManager::tieToZone(bool dependsCurrentZone, std::vector<Item> BaseAssetGroup::*list, const Item& item) {
    if (dependsCurrentZone && _currentZone)
        (*_currentZone.*list).push_back(item);
}

void AssetsManager::loadBitmap(const std::string& targetURL, AssetResult::Callback callback, bool dependsCurrentZone) {
    tieToZone(dependsCurrentZone, &BaseAssetGroup::bitmaps, targetURL);
    requestKeptFile(targetURL, ResourceTypes::IMAGE_FILE, std::move(callback));
}

void AssetsManager::loadModule(const std::string& targetURL, AssetResult::Callback callback, bool dependsCurrentZone) {
    tieToZone(dependsCurrentZone, &BaseAssetGroup::modules, targetURL);
    requestKeptFile(targetURL, ResourceTypes::MODULE_FILE, std::move(callback));
}

void AssetsManager::loadTEXT(const std::string& targetURL, AssetResult::Callback callback, bool dependsCurrentZone) {
    tieToZone(dependsCurrentZone, &BaseAssetGroup::textFiles, targetURL);
    requestKeptFile(targetURL, ResourceTypes::TEXT_FILE, std::move(callback));
}

void AssetsManager::loadTexture(const std::string& targetURL, AssetResult::Callback callback, bool dependsCurrentZone,
                                bool cacheBitmap) {
    tieToZone(dependsCurrentZone, &BaseAssetGroup::textures, targetURL);
    requestTexture(targetURL, false, cacheBitmap, std::move(callback));
}

void AssetsManager::loadATFTexture(const std::string& targetURL, AssetResult::Callback callback,
                                   bool dependsCurrentZone, bool cacheBitmap) {
    tieToZone(dependsCurrentZone, &BaseAssetGroup::atfTextures, targetURL);
    requestTexture(targetURL, true, cacheBitmap, std::move(callback));
}

void AssetsManager::loadTextureAtlas(const TextureAtlasAssetItem& textureAtlasItem,
                                     TextureAtlasResult::Callback callback, bool dependsCurrentZone, bool cacheBitmap) {
    tieToZone(dependsCurrentZone, &BaseAssetGroup::textureAtlasses, textureAtlasItem);
    const auto& [textureURL, xmlURL] = textureAtlasItem;
    requestAtlas({.callback = std::move(callback), .textureURL = textureURL, .xmlURL = xmlURL}, cacheBitmap);
}

void AssetsManager::loadATFTextureAtlas(const TextureAtlasAssetItem& textureAtlasItem,
                                        TextureAtlasResult::Callback callback, bool dependsCurrentZone,
                                        bool cacheBitmap) {
    tieToZone(dependsCurrentZone, &BaseAssetGroup::atfTextureAtlasses, textureAtlasItem);
    const auto& [textureURL, xmlURL] = textureAtlasItem;
    requestAtlas({.callback = std::move(callback), .textureURL = textureURL, .xmlURL = xmlURL, .isATF = true},
                 cacheBitmap);
}

void AssetsManager::requestFile(const std::string& path, ResourceTypes type, bool isCaching,
                                ResourceObj::Callback handler) {
    auto& loader = ResourcesManager::getInstance();
    // A kept file is handled before this call returns, so callers must be ready for their callback
    // to run inside the request. `type` and `isCaching` play no part then.
    if (const auto cached = loader.getResourceObj(path))
        return handler(cached);
    loader.loadResource(std::make_shared<ResourceObj>(
        ResourceObj{.name = path, .resourceType = type, .isCaching = isCaching, .callBackFunc = std::move(handler)}));
}

void AssetsManager::requestKeptFile(const std::string& path, ResourceTypes type, AssetResult::Callback callback) {
    // Caching is always on here: the manager has no dictionary of its own for these files, so the
    // resource loader's copy is the one that lasts.
    requestFile(path, type, true, [this, type, callback = std::move(callback)](const Ptr<ResourceObj>& file) {
        const bool isBitmap = type == ResourceTypes::IMAGE_FILE;
        report({isBitmap ? Payload(file->loader->createImage()) : Payload(file->loader), file->name}, callback);
    });
}

void AssetsManager::requestTextureFile(const std::string& path, bool isATF, bool isCaching,
                                       std::function<void(Ptr<Texture>)> use) {
    // An ATF page is asked for as a text file because its raw bytes are needed, not a decoded
    // bitmap.
    const auto type = isATF ? ResourceTypes::TEXT_FILE : ResourceTypes::IMAGE_FILE;
    requestFile(path, type, isCaching, [isATF, isCaching, use = std::move(use)](const Ptr<ResourceObj>& file) {
        Ptr<Texture> texture;
        const auto decode = [&] {
            // A frame need not wait for the pages that it does not show.
            const auto onDamage = [file](const std::string& error) {
                // The damage may be found after `tryDecode` has returned, so it needs this route
                // of its own. Capturing `file` keeps the record alive until then.
                ResourcesManager::getInstance().reportDamaged(file, error);
            };
            // A file that is to be kept must still have its bytes for the next request, so only
            // one that is not kept is emptied with `takeData`.
            texture = isATF
                          ? Texture::fromAtfLater(isCaching ? file->loader->data() : file->loader->takeData(), onDamage)
                          : Texture::fromBitmap(file->loader->bitmap());
        };
        // When decoding fails, `use` is skipped, so nothing is stored or reported as loaded.
        if (ResourcesManager::getInstance().tryDecode(file, decode))
            use(std::move(texture));
    });
}

void AssetsManager::requestTexture(const std::string& path, bool isATF, bool isCaching,
                                   AssetResult::Callback callback) {
    // The path alone is the key, so a stored texture answers whatever `isATF` and `isCaching` say.
    if (const auto stored = _textureDic.find(path); stored != _textureDic.end())
        return report({stored->second, path}, callback);
    requestTextureFile(path, isATF, isCaching, [this, path, callback = std::move(callback)](Ptr<Texture> texture) {
        // Stored before the report, so that a listener or callback can already look the texture
        // up.
        _textureDic[path] = texture;
        report({texture, path}, callback);
    });
}

void AssetsManager::requestAtlas(TextureAtlasResult request, bool isCaching) {
    if (_textureAtlasDic.contains(request.textureURL))
        return reportAtlas(request);
    // The description is requested only once the texture has been decoded, so a bad texture ends
    // the request early. The texture goes into the atlas alone, not into `_textureDic`.
    requestTextureFile(request.textureURL, request.isATF, isCaching, [this, request](Ptr<Texture> texture) {
        // The captured `request` is const inside the lambda, hence the copy that takes the
        // texture.
        auto parts = request;
        parts.texture = std::move(texture);
        // The description's file is not kept: after parsing, the atlas has what it needs from it.
        requestFile(parts.xmlURL, ResourceTypes::TEXT_FILE, false,
                    [this, parts](const Ptr<ResourceObj>& xmlFile) { buildAtlas(parts, xmlFile); });
    });
}

void AssetsManager::buildAtlas(TextureAtlasResult parts, const Ptr<ResourceObj>& xmlFile) {
    const auto parse = [&] { parts.xml = TextureAtlas::Description::parse(xmlFile->loader->data()); };
    if (!ResourcesManager::getInstance().tryDecode(xmlFile, parse))
        return;

    const auto atlas = create<CachedTextureAtlas>(parts);
    // The listeners hold a copy of the path, since `parts` ends with this call while the atlas
    // lives on.
    atlas->addEventListener(AssetContextEvent::ASSET_ITEM_RESTORE_STARTED, this,
                            [this, url = parts.textureURL] { onRestoreStarted(url); });
    atlas->addEventListener(AssetContextEvent::ASSET_ITEM_RESTORE_FINISHED, this,
                            [this, url = parts.textureURL] { onRestoreFinished(url); });
    // Must come before `reportAtlas`, which fetches the atlas with `at` and would throw if it were
    // not there.
    _textureAtlasDic[parts.textureURL] = atlas;
    reportAtlas(parts);
}

// Listeners of the event hear of the asset before the requester's own callback does. The callback
// may be empty.
void AssetsManager::report(const AssetResult& result, const AssetResult::Callback& callback) {
    dispatchEventWith(AssetsManagerEvent::ASSET_LOAD_COMPLETED, result);
    if (callback)
        callback(result);
}

void AssetsManager::reportAtlas(const TextureAtlasResult& request) {
    // A fresh record, so that listeners do not get the requester's callback or the parts used in
    // building.
    const TextureAtlasResult result{.textureURL = request.textureURL,
                                    .xmlURL = request.xmlURL,
                                    .textureAtlas = _textureAtlasDic.at(request.textureURL)};
    dispatchEventWith(AssetsManagerEvent::ASSET_LOAD_COMPLETED, result);
    if (request.callback)
        request.callback(result);
}

bool AssetsManager::isAssetCached(std::string_view targetURL) const {
    return ResourcesManager::getInstance().isCached(targetURL);
}

void AssetsManager::removeAsset(const std::string& targetURL) {
    Logger::log(Logger::CHECKPOINT_LOG, this, "targetURL: " + targetURL, "removeAsset");
    // One path can be in several stores, so each is tried. A texture loaded without `cacheBitmap`
    // is not cached in this sense, yet still has to leave `_textureDic`.
    if (isAssetCached(targetURL))
        ResourcesManager::getInstance().clearCacheByResourceName(targetURL);
    _textureDic.erase(targetURL);
    // `extract` takes the atlas out of the dictionary but keeps it and its key alive, so look-ups
    // no longer find it while it is disposed of. Only the texture path finds an atlas, not the
    // path of its description.
    if (const auto atlas = _textureAtlasDic.extract(targetURL)) {
        atlas.mapped()->dispose();
        // A restoration must not wait for an atlas that has gone.
        onRestoreFinished(atlas.key());
    }
}

void AssetsManager::removeAllCache() {
    Logger::log(Logger::CHECKPOINT_LOG, this, {}, "removeAllCache");
    removeAllAssetGroups();
    removeAllAssetZones();
    ResourcesManager::getInstance().clearCache();
}

void AssetsManager::onRestoreStarted(const std::string& textureUrl) {
    // Read before the insertion, which would make the set non-empty. If atlases A and B start and
    // then A and B finish, the start is announced at A's start and the end at B's finish. Should A
    // finish before B starts, two processes are announced.
    const bool isFirst = _lostContextItemDic.empty();
    _lostContextItemDic.insert(textureUrl);
    if (isFirst) {
        dispatchEventWith(AssetContextEvent::RESTORATION_PROCESS_STARTED, AssetContextEvent{});
        Logger::log(Logger::CHECKPOINT_LOG, this, "RESTORATION PROCESS STARTED");
    }
}

void AssetsManager::onRestoreFinished(const std::string& textureUrl) {
    // `removeAsset` calls this for atlases that were not being restored as well. Without the test
    // of `erase`, removing one while the set is empty would announce the end of a process that
    // never started.
    if (_lostContextItemDic.erase(textureUrl) > 0 && _lostContextItemDic.empty()) {
        dispatchEventWith(AssetContextEvent::RESTORATION_PROCESS_FINISHED, AssetContextEvent{});
        Logger::log(Logger::CHECKPOINT_LOG, this, "RESTORATION PROCESS FINISHED");
    }
}

} // namespace boxcar
