/*
 * Caches the textures cut from an atlas and rebuilds the base texture after it is lost.
 * Restoration runs from the base texture's restore callback to startRestoration, through
 * ResourcesManager to onReloaded, and ends in finishRestoration. The same request object,
 * _resourceObj, serves each round, so its callback is set once, in onCreate.
 */
#include "asset/main/CachedTextureAtlas.hpp"

#include "platform/runtime/Runtime.hpp"
#include "resource/ResourcesManager.hpp"

namespace boxcar {

CachedTextureAtlas::CachedTextureAtlas(const TextureAtlasResult& atlasResult)
    : TextureAtlas(atlasResult.texture, atlasResult.xml), _baseTexture(atlasResult.texture), _isATF(atlasResult.isATF),
      _resourceObj(std::make_shared<ResourceObj>(
          ResourceObj{.name = atlasResult.textureURL, .resourceType = ResourceTypes::TEXT_FILE})) {}

void CachedTextureAtlas::onCreate() {
    // The atlas owns the request and the request owns this callback, so it holds an Owner instead
    // of a strong pointer. The owner is retained first and checked afterwards, so that it cannot
    // vanish between the check and the call.
    _resourceObj->callBackFunc = [this, owner = Owner(this)](const auto&) {
        if (const auto keptAlive = owner.retain(); owner.isAlive())
            onReloaded();
    };
    _baseTexture->setRestoreCallback(this, [this] { startRestoration(); });
}

Ptr<Texture> CachedTextureAtlas::getTexture(std::string_view name) {
    if (const auto cached = _cachedTextureDic.find(name); cached != _cachedTextureDic.end())
        return cached->second;
    auto texture = TextureAtlas::getTexture(name);
    if (texture)
        _cachedTextureDic.emplace(name, texture);
    return texture;
}

Ptr<const TextureList> CachedTextureAtlas::getTextures(std::string_view prefix, TextureList result) {
    if (const auto cached = _cachedTextureSequenceDic.find(prefix); cached != _cachedTextureSequenceDic.end())
        return cached->second;
    // Going through getTexture shares the single-texture cache, so a frame of a sequence is the
    // same object that its name gives.
    for (const auto& name : getNames(prefix))
        result.push_back(getTexture(name));
    auto sequence = std::make_shared<const TextureList>(std::move(result));
    // An empty result is not remembered, so the next call for that prefix looks again.
    if (!sequence->empty())
        _cachedTextureSequenceDic.emplace(prefix, sequence);
    return sequence;
}

void CachedTextureAtlas::dispose() {
    _cachedTextureDic.clear();
    _cachedTextureSequenceDic.clear();
    _baseTexture.reset();
    TextureAtlas::dispose();
}

void CachedTextureAtlas::startRestoration() {
    // The start is announced before the request, so it precedes the finish however soon the file
    // arrives.
    dispatchEventWith(AssetContextEvent::ASSET_ITEM_RESTORE_STARTED, AssetContextEvent{_resourceObj->name});
    ResourcesManager::getInstance().loadResource(_resourceObj);
}

void CachedTextureAtlas::onReloaded() {
    const std::string& bytes = _resourceObj->loader->data();
    if (_isATF)
        finishRestoration(bytes);
    else // An image is slow to decode, and the queue need not wait for that.
        Runtime::instance().post(this, [this, bytes] { finishRestoration(bytes); });
}

void CachedTextureAtlas::finishRestoration(std::string_view bytes) {
    const auto upload = [&] {
        _isATF ? _baseTexture->uploadAtf(bytes) : _baseTexture->upload(Bitmap::decodeImage(bytes));
    };
    // The finish is announced only when tryDecode reports success; otherwise the start event stays
    // without its partner.
    if (ResourcesManager::getInstance().tryDecode(_resourceObj, upload))
        dispatchEventWith(AssetContextEvent::ASSET_ITEM_RESTORE_FINISHED, AssetContextEvent{_resourceObj->name});
}

} // namespace boxcar
