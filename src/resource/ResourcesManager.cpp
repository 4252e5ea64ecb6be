/*
 * Loads files by name through a queue with a limited number of connections, caches those that ask
 * for it and hands out their content. A request waits in the queue, gets its loader when a
 * connection is free, and is reported by callback or event. The map of loading records covers
 * waiting and running requests, the queue only the waiting ones, and cancelling relies on that
 * difference. Each started load must give its connection back exactly once, whether it succeeds,
 * fails or is cancelled.
 */
#include "resource/ResourcesManager.hpp"

#include "base/AppScope.hpp"
#include "log/Logger.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Sprite.hpp"

namespace boxcar {

namespace {

constexpr Color BLACK = 0;
constexpr double PLACEHOLDER_SIZE = 30;
constexpr int PENDING_IMAGE_SIZE = 50;

constexpr std::pair<std::string_view, ResourceTypes> TYPES_BY_EXTENSION[] = {
    {".png", ResourceTypes::IMAGE_FILE},
    {".jpg", ResourceTypes::IMAGE_FILE},
    {Module::EXTENSION, ResourceTypes::MODULE_FILE},
    {".xml", ResourceTypes::TEXT_FILE},
    {".txt", ResourceTypes::TEXT_FILE},
};

ResourceTypes typeOfExtension(std::string_view extension) {
    for (const auto& [known, type] : TYPES_BY_EXTENSION)
        if (known == extension)
            return type;
    return ResourceTypes::AUTO;
}

std::string classNotFound(std::string_view clsName, std::string_view resourceName) {
    return "not found " + std::string(clsName) + " in " + std::string(resourceName);
}

} // namespace

ResourcesManager& ResourcesManager::getInstance() {
    return appScoped<ResourcesManager>();
}

// The list must be filled before this call and stay unchanged until its files have loaded, as
// reportInitialLoaded compares its size with the number loaded.
void ResourcesManager::init() {
    for (const auto& name : initialResources)
        loadResource(std::make_shared<ResourceObj>(ResourceObj{.name = name, .isCaching = true, .isInitial = true}));
}

// An unfinished request of the same name is cancelled first, so each name has one loading record
// and the newest request wins. The cache is not consulted: a cached name is loaded afresh.
void ResourcesManager::loadResource(const Ptr<ResourceObj>& resourceObj) {
    cancelLoadingResource(resourceObj->name);
    _resourcesQue.push_back(resourceObj);
    _loadingResources[resourceObj->name] = resourceObj;
    loadNextResource();
}

int ResourcesManager::loadResourcesGroup(const Ptr<ResourcesGroupObj>& group) {
    group->id = ++_resourceGroupIdCount;
    for (const auto& resource : group->resourceObjs)
        loadResource(resource);
    // Registering the group after its loads is in time, because a loader reports in a later turn.
    _resourceGroups[group->id] = group;
    return group->id;
}

void ResourcesManager::cancelLoadingResource(std::string_view resourceName) {
    const auto cancelled = _loadingResources.extract(std::string(resourceName));
    if (!cancelled)
        return;
    // Nothing erased from the queue means that the load had started and holds a connection.
    // Unloading stops the report that would have released it, so the release is done here.
    const bool wasRunning = std::erase(_resourcesQue, cancelled.mapped()) == 0;
    if (wasRunning) {
        cancelled.mapped()->loader->unload();
        releaseConnection();
    }
}

// Starts at most one request per call, passing over those that prepare rejects. Each added request
// and each released connection makes its own call, which keeps the queue moving.
void ResourcesManager::loadNextResource() {
    while (_currentConnectionCount < maxConnectionLimit && !_resourcesQue.empty()) {
        const auto resource = std::move(_resourcesQue.front());
        _resourcesQue.pop_front();
        if (prepare(*resource))
            return start(resource);
        _loadingResources.erase(resource->name);
    }
}

bool ResourcesManager::prepare(ResourceObj& resource) const {
    // The extension starts at the first dot of the whole name: "trees/oak.png" gives ".png", while
    // "oak.big.png" gives ".big.png", which is not in the table and needs an explicit type.
    const auto dot = resource.name.find('.');
    if (dot == std::string::npos) {
        Logger::logError(this, "loadNextResource",
                         resource.name.empty() ? "resource object must to have name!!"
                                               : "resource name must contains file extension such as .png !!");
        return false;
    }

    resource.extension = resource.name.substr(dot);
    if (resource.resourceType == ResourceTypes::AUTO)
        resource.resourceType = typeOfExtension(resource.extension);
    if (resource.resourceType != ResourceTypes::AUTO)
        return true;
    Logger::logError(this, "loadResource", "unknown extension type or wrong url --> " + resource.name);
    Logger::logError(this, "loadResource",
                     "not defined Resource Type or null --> " + std::string(toText(resource.resourceType)));
    return false;
}

void ResourcesManager::start(const Ptr<ResourceObj>& resource) {
    ++_currentConnectionCount;
    Logger::log(Logger::CHECKPOINT_LOG, this, "resourceName:" + resource->name,
                resource->resourceType == ResourceTypes::TEXT_FILE ? "loadURL" : "loadLibrary");

    const auto url = resource->useDefaultAssetPath ? assetPath + resource->name : resource->name;
    resource->loader =
        create<ResourceLoader>(resource->resourceType, resource->urlLoaderDataFormat, imageDecodingPolicy);
    resource->loader->load(url, [this, resource](const std::optional<std::string>& error) {
        // Removed before the reporting, so that a callback may request the same name again:
        // cancelLoadingResource would otherwise take this finished load for a running one and
        // release its connection twice.
        _loadingResources.erase(resource->name);
        if (!error)
            return onLoaded(resource);
        releaseConnection();
        reportFailure(resource, *error);
    });
}

void ResourcesManager::releaseConnection() {
    --_currentConnectionCount;
    loadNextResource();
}

void ResourcesManager::onLoaded(const Ptr<ResourceObj>& resource) {
    Logger::log(Logger::CHECKPOINT_LOG, this, "resourseName:" + resource->name, "onLibraryLoadedComplete");
    // Cached before the report, so that a callback can already get the content by name.
    if (resource->isCaching)
        _cachedResources[resource->name] = resource;

    // The requester may load the same record again from its callback, which gives it another loader.
    const auto finish = [&, loader = resource->loader] {
        if (!resource->isCaching)
            loader->unload();
        // Set only after the report, because reportLoaded reads the flag to count a record for its
        // groups at its first completion only.
        resource->isLoaded = true;
        releaseConnection();
    };
    try {
        if (resource->isInitial)
            reportInitialLoaded();
        else
            reportLoaded(resource);
    } catch (...) {
        // One requester's error must not hold up the queue for all.
        finish();
        throw;
    }
    finish();
}

void ResourcesManager::reportInitialLoaded() {
    ++_loadedResourcesCount;
    dispatchEventWith(ResourceInitialLumoEvent::INITIAL_RESOURCES_LOADED);
    if (_loadedResourcesCount != initialResources.size())
        return;
    Logger::log(Logger::CHECKPOINT_LOG, this, "all initial libraries loaded complete");
    dispatchEventWith(ResourceInitialLumoEvent::ALL_INITIAL_RESOURCES_LOADED);
    initialResources.clear();
}

void ResourcesManager::reportLoaded(const Ptr<ResourceObj>& resource) {
    // A copy, so that the running function stays alive if it replaces the record's callBackFunc.
    if (const auto callback = resource->callBackFunc)
        callback(resource);
    else
        dispatchEventWith(ResourceLumoEvent::NEW_RESOURCE_LOADED, resource);
    if (!resource->isLoaded)
        countForGroups(*resource);
}

void ResourcesManager::countForGroups(const ResourceObj& resource) {
    // Members are matched by name, so a load of that name requested outside the group counts as
    // well.
    const auto hasItsName = [&](const auto& member) { return member->name == resource.name; };
    // The loop runs over a copy, because completed groups are erased and a callback may add new
    // ones. With two members, the first load raises the count to 1 and the second, at 2, completes
    // the group.
    for (const auto groups = _resourceGroups; const auto& [id, group] : groups) {
        if (std::ranges::none_of(group->resourceObjs, hasItsName) ||
            ++group->loadedResourcesCount < std::ssize(group->resourceObjs))
            continue;
        _resourceGroups.erase(id);
        if (group->callBackFunc)
            group->callBackFunc(group);
        else
            dispatchEventWith(ResourceGroupLumoEvent::NEW_RESOURCE_GROUP_LOADED, group);
    }
}

// Turns an exception from decode into a report: the record leaves the cache, RESOURCE_FAILED is
// dispatched and the result is false. With ON_DEMAND decoding, damage can show this late, after
// the load itself has succeeded.
bool ResourcesManager::tryDecode(const Ptr<ResourceObj>& resourceObj, const std::function<void()>& decode) {
    try {
        decode();
        return true;
    } catch (const std::exception& error) {
        reportDamaged(resourceObj, error.what());
        return false;
    }
}

void ResourcesManager::reportDamaged(const Ptr<ResourceObj>& resourceObj, const std::string& error) {
    _cachedResources.erase(resourceObj->name);
    reportFailure(resourceObj, resourceObj->name + ": " + error);
}

// A failure is told by the log and the event; callBackFunc is not called.
void ResourcesManager::reportFailure(const Ptr<ResourceObj>& resource, const std::string& error) {
    Logger::logError(this, "onLibraryFailed", error);
    dispatchEventWith(ResourceLumoEvent::RESOURCE_FAILED, resource);
}

// Answers without waiting for a load. Cached content is returned directly and callBackFunc is not
// called. A name still loading gets temporary content, and the new callBackFunc and params are not
// attached to the earlier request. Otherwise a load is requested, and its completion is reported
// later.
Payload ResourcesManager::getFromResources(std::string_view resourceName, std::string_view clsName, bool willCached,
                                           ResourceObj::Callback callBackFunc, ResourceTypes resourceType,
                                           Payload params) {
    if (resourceName.empty()) {
        Logger::logError(this, "getFromResources", "resourceName must be none null");
        return placeholder();
    }
    if (const auto cached = getResourceObj(resourceName))
        return cachedContent(cached, clsName);
    if (const auto loading = _loadingResources.find(resourceName); loading != _loadingResources.end())
        return pendingContent(*loading->second);

    const auto request = std::make_shared<ResourceObj>(ResourceObj{.name = std::string(resourceName),
                                                                   .resourceType = resourceType,
                                                                   .isCaching = willCached,
                                                                   .callBackFunc = std::move(callBackFunc),
                                                                   .params = std::move(params)});
    loadResource(request);
    return pendingContent(*request);
}

Payload ResourcesManager::cachedContent(const Ptr<ResourceObj>& resource, std::string_view clsName) const {
    if (resource->resourceType == ResourceTypes::IMAGE_FILE)
        return resource->loader->createImage();
    if (resource->resourceType == ResourceTypes::TEXT_FILE)
        return resource->loader->data();
    if (clsName.empty())
        return resource;
    if (const auto moduleClass = resource->loader->getClass(clsName))
        return moduleClass();
    Logger::logError(this, "getFromResources", classNotFound(clsName, resource->name));
    return placeholder();
}

Payload ResourcesManager::pendingContent(const ResourceObj& resource) const {
    // A queued request can still have the type AUTO, since prepare resolves it only once a
    // connection is free; it gets the placeholder here, as a module does.
    if (resource.resourceType != ResourceTypes::TEXT_FILE && resource.resourceType != ResourceTypes::IMAGE_FILE)
        return placeholder();
    Logger::logError(this, "getFromResources", "not loaded yet, resourceName: " + resource.name);
    if (resource.resourceType == ResourceTypes::TEXT_FILE)
        return {};
    return create<Image>(Texture::fromBitmap(Bitmap::filled(PENDING_IMAGE_SIZE, PENDING_IMAGE_SIZE, BLACK)));
}

Payload ResourcesManager::placeholder() const {
    const auto sprite = create<Sprite>();
    if (showTempVisual)
        sprite->add<Quad>(PLACEHOLDER_SIZE, PLACEHOLDER_SIZE, BLACK);
    return sprite;
}

// Starts no load: the module must already be cached, or the result is empty.
ModuleClass ResourcesManager::getClassFromResources(std::string_view resourceName, std::string_view clsName) const {
    const auto cached = getResourceObj(resourceName);
    if (!cached) {
        Logger::logError(this, "getFromResources", "not loaded libName: " + std::string(resourceName));
        return nullptr;
    }
    auto moduleClass = cached->loader->getClass(clsName);
    if (!moduleClass)
        Logger::logError(this, "getClassFromResources", classNotFound(clsName, resourceName));
    return moduleClass;
}

Ptr<ResourceObj> ResourcesManager::getResourceObj(std::string_view resourceName) const {
    const auto cached = _cachedResources.find(resourceName);
    return cached == _cachedResources.end() ? nullptr : cached->second;
}

void ResourcesManager::clearCacheByResourceName(std::string_view resourceName) {
    const auto cleared = _cachedResources.extract(std::string(resourceName));
    if (!cleared)
        return Logger::logError(this, "clearCacheByResourceName", " not found " + std::string(resourceName));

    // A record that is being loaded again has nothing to release yet, and stopping it would strand its connection.
    const auto loading = _loadingResources.find(cleared.key());
    // A different record loading under the same name is left running, and the old content is
    // released.
    if (loading == _loadingResources.end() || loading->second != cleared.mapped())
        cleared.mapped()->loader->unload();
}

void ResourcesManager::clearCache(bool exceptInitialResources) {
    // Runs over a copy, because each clearing takes an entry out of the map itself.
    for (const auto cached = _cachedResources; const auto& [name, resource] : cached)
        if (!exceptInitialResources || !resource->isInitial)
            clearCacheByResourceName(name);
}

} // namespace boxcar
