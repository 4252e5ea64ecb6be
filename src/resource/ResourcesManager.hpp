#pragma once

#include "base/EventDispatcher.hpp"
#include "resource/ResourceEvents.hpp"
#include "resource/ResourceLoader.hpp"

#include <deque>

namespace boxcar {

/// The one file loader: a first-in, first-out queue with a limit on the loads that run at once, and a cache by name.
/// Loads complete in later turns. Failures are logged and announced, never thrown.
class ResourcesManager final : public EventDispatcher {
public:
    static ResourcesManager& getInstance();

    // Settings, to be made before the first request.
    std::string assetPath;
    int maxConnectionLimit = 5;
    /// Whether the placeholder for missing content shows a black square.
    bool showTempVisual = true;
    ImageDecodingPolicy imageDecodingPolicy = ImageDecodingPolicy::ON_LOAD;
    std::vector<std::string> initialResources;

    /// Requests the initial files.
    void init();

    /// Loads the file even if it is cached. An unfinished request of the same name is dropped without a report.
    void loadResource(const Ptr<ResourceObj>& resourceObj);
    /// Returns the id that the group was given.
    int loadResourcesGroup(const Ptr<ResourcesGroupObj>& group);
    void cancelLoadingResource(std::string_view resourceName);

    /// For a requester that makes something of a loaded file. When `decode` throws, the file is reported as failed,
    /// like one that could not be read, and the result is false.
    bool tryDecode(const Ptr<ResourceObj>& resourceObj, const std::function<void()>& decode);
    /// The same for a file whose damage shows only later.
    void reportDamaged(const Ptr<ResourceObj>& resourceObj, const std::string& error);

    /// What the cache holds: a new `Image`, a `std::string` of data, a new object of a module's class or, for a
    /// module without `clsName`, its `ResourceObj`. A file that is not cached is requested, and a placeholder returned.
    Payload getFromResources(std::string_view resourceName, std::string_view clsName = {}, bool willCached = true,
                             ResourceObj::Callback callBackFunc = {}, ResourceTypes resourceType = ResourceTypes::AUTO,
                             Payload params = {});
    ModuleClass getClassFromResources(std::string_view resourceName, std::string_view clsName) const;

    bool isCached(std::string_view resourceName) const { return _cachedResources.contains(resourceName); }
    /// Null when the file is not cached.
    Ptr<ResourceObj> getResourceObj(std::string_view resourceName) const;
    void clearCacheByResourceName(std::string_view resourceName);
    void clearCache(bool exceptInitialResources = true);

private:
    using ByName = std::map<std::string, Ptr<ResourceObj>, std::less<>>;

    void loadNextResource();
    bool prepare(ResourceObj& resource) const;
    void start(const Ptr<ResourceObj>& resource);
    void releaseConnection();

    void onLoaded(const Ptr<ResourceObj>& resource);
    void reportInitialLoaded();
    void reportLoaded(const Ptr<ResourceObj>& resource);
    void countForGroups(const ResourceObj& resource);
    void reportFailure(const Ptr<ResourceObj>& resource, const std::string& error);

    Payload cachedContent(const Ptr<ResourceObj>& resource, std::string_view clsName) const;
    Payload pendingContent(const ResourceObj& resource) const;
    Payload placeholder() const;

    std::size_t _loadedResourcesCount = 0;
    int _resourceGroupIdCount = 0;
    int _currentConnectionCount = 0;
    ByName _cachedResources;
    /// The requests that are waiting or running.
    ByName _loadingResources;
    std::map<int, Ptr<ResourcesGroupObj>> _resourceGroups;
    std::deque<Ptr<ResourceObj>> _resourcesQue;
};

} // namespace boxcar
