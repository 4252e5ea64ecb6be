/*
 * Answers requests for assets that were loaded earlier. Textures and atlases come from the
 * manager's own dictionaries, while bitmaps, texts and module objects are asked of
 * ResourcesManager once isAssetCached accepts the path, and are then picked out of the returned
 * Payload by type. A miss yields null or an empty value, so callers have to check what they get.
 * The searches at the end try one atlas after another until one of them answers.
 */
#include "asset/main/AssetsManager.hpp"

#include "log/Logger.hpp"
#include "platform/display/Image.hpp"
#include "resource/ResourcesManager.hpp"

#include <pugixml.hpp>

namespace boxcar {

namespace {

// A missing texture stays null, so that no Image is made around nothing.
Ptr<Image> imageOf(Ptr<Texture> texture) {
    return texture ? create<Image>(std::move(texture)) : nullptr;
}

} // namespace

Ptr<Texture> AssetsManager::getTexture(std::string_view targetURL) const {
    if (const auto stored = _textureDic.find(targetURL); stored != _textureDic.end())
        return stored->second;
    Logger::logError(this, "getTexture", "there is no Texture: " + std::string(targetURL));
    return nullptr;
}

Ptr<CachedTextureAtlas> AssetsManager::getTextureAtlas(std::string_view textureTargetURL) const {
    if (const auto stored = _textureAtlasDic.find(textureTargetURL); stored != _textureAtlasDic.end())
        return stored->second;
    Logger::logError(this, "getTextureAtlas", "there is no Texture Atlas: " + std::string(textureTargetURL));
    return nullptr;
}

Ptr<Image> AssetsManager::getImage(std::string_view targetURL) const {
    return imageOf(getTexture(targetURL));
}

// Two lookups can miss: an unknown atlas is logged by getTextureAtlas, and a null texture from the
// atlas passes through imageOf as a null image.
Ptr<Image> AssetsManager::getImageFromTextureAtlas(std::string_view targetURL, std::string_view imageName) const {
    const auto atlas = getTextureAtlas(targetURL);
    return atlas ? imageOf(atlas->getTexture(imageName)) : nullptr;
}

Payload AssetsManager::getFromResourcesManager(std::string_view path, std::string_view className) const {
    if (isAssetCached(path))
        return ResourcesManager::getInstance().getFromResources(path, className);
    Logger::logError(this, "getFromResourcesManager", "there is no asset was loaded on this URL: " + std::string(path));
    return {};
}

// The payload's type decides: an empty payload, or one that holds something else, gives null.
Ptr<Image> AssetsManager::getBitmap(std::string_view targetURL) const {
    const auto content = getFromResourcesManager(targetURL);
    return content.find<Image>() ? content.shared<Image>() : nullptr;
}

std::optional<std::string> AssetsManager::getTEXT(std::string_view targetURL) const {
    const auto content = getFromResourcesManager(targetURL);
    auto* const text = content.find<std::string>();
    return text ? std::optional(std::move(*text)) : std::nullopt;
}

pugi::xml_document AssetsManager::getXML(std::string_view targetURL) const {
    pugi::xml_document document;
    // Without a text the document stays empty. load_buffer copies the characters, so the document
    // does not depend on the text, which is gone after this statement.
    if (const auto text = getTEXT(targetURL))
        document.load_buffer(text->data(), text->size());
    return document;
}

Ptr<ResourceLoader> AssetsManager::getModule(std::string_view targetURL) const {
    const auto content = getFromResourcesManager(targetURL);
    const auto* const entry = content.find<ResourceObj>();
    return entry ? entry->loader : nullptr;
}

Payload AssetsManager::getObjectFromModule(std::string_view targetURL, std::string_view className) const {
    return getFromResourcesManager(targetURL, className);
}

ModuleClass AssetsManager::getClassFromModule(std::string_view targetURL, std::string_view className) const {
    return ResourcesManager::getInstance().getClassFromResources(targetURL, className);
}

// Found cannot be deduced from the arguments, so callers name it. The search hands one atlas at a
// time to ask, and a null answer makes it go on to the next.
template <class Found, class Ask>
Ptr<Found> AssetsManager::searchAtlases(bool onlyCurrentZone, bool inStandart, bool inATF, Ask ask) const {
    if (onlyCurrentZone)
        return _currentZone ? searchZone<Found>(*_currentZone, inStandart, inATF, ask) : nullptr;
    // Here the atlases come in dictionary order with both kinds mixed. Each flag admits its own
    // kind, so with both flags false nothing is found.
    for (const auto& [path, atlas] : _textureAtlasDic)
        if (atlas->isATF() ? inATF : inStandart)
            if (auto found = ask(*atlas))
                return found;
    return nullptr;
}

// Tries the zone's ATF atlases before its standard ones, so an ATF hit wins when both kinds could
// answer. An item whose atlas is not in the dictionary is logged by getTextureAtlas and passed
// over.
template <class Found, class Ask>
Ptr<Found> AssetsManager::searchZone(const AssetZone& zone, bool inStandart, bool inATF, Ask ask) const {
    const auto searchList = [&](const std::vector<TextureAtlasAssetItem>& items) -> Ptr<Found> {
        for (const auto& item : items)
            if (const auto atlas = getTextureAtlas(item.textureURL))
                if (auto found = ask(*atlas))
                    return found;
        return nullptr;
    };
    auto found = inATF ? searchList(zone.atfTextureAtlasses) : nullptr;
    // The condition is the whole of "!found && inStandart": an ATF hit is returned as it is, and
    // so is null when standard atlases are not wanted.
    return !found && inStandart ? searchList(zone.textureAtlasses) : found;
}

Ptr<Texture> AssetsManager::searchAndGetTextureFromAtlases(std::string_view name, bool onlyCurrentZone, bool inStandart,
                                                           bool inATF) const {
    return searchAtlases<Texture>(onlyCurrentZone, inStandart, inATF,
                                  [name](CachedTextureAtlas& atlas) { return atlas.getTexture(name); });
}

Ptr<const TextureList> AssetsManager::searchAndGetTextureSequenceFromAtlases(std::string_view prefix,
                                                                             bool onlyCurrentZone, bool inStandart,
                                                                             bool inATF) const {
    return searchAtlases<const TextureList>(onlyCurrentZone, inStandart, inATF, [prefix](CachedTextureAtlas& atlas) {
        auto sequence = atlas.getTextures(prefix);
        // An empty list is not null and would end the search as a hit, so it is turned into null.
        // The sequence comes whole from the first atlas that has a match; lists of several atlases
        // are not joined.
        return sequence->empty() ? nullptr : sequence;
    });
}

} // namespace boxcar
