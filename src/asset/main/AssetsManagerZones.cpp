/*
 * Loads and removes assets in named sets, and reports progress through events. A zone or group is
 * first given its total and made findable, then its files are requested, and each report that
 * comes back is counted until the total is reached. Zones wait in a list whose last entry is the
 * most recently chosen, and the front one gives way when the list is full. Groups live in a
 * dictionary and can be tied to the current zone, which then takes them along when it is removed.
 */
#include "asset/main/AssetsManager.hpp"

#include "log/Logger.hpp"

#include <algorithm>

namespace boxcar {

void AssetsManager::loadAssetZone(AssetZone& assetZone) {
    constexpr std::string_view LABEL = "loadAssetZone";
    const std::string& name = assetZone.name;
    if (name.empty())
        return Logger::logError(this, LABEL, "assetZone must to have a unique name");
    Logger::log(Logger::CHECKPOINT_LOG, this, "zoneName: " + name, LABEL);

    // A zone that is already kept is not requested again: a complete one becomes current and is
    // announced at once, while one still loading only gives a warning.
    if (const auto kept = findZone(name)) {
        if (!kept->isComplete())
            return Logger::log(Logger::WARNING_LOG, this, "AssetZone not loaded yet : name :" + name, LABEL);
        return changeCurrentZone(kept);
    }

    // paths() yields a set, so a path that occurs in it twice counts once.
    const int total = static_cast<int>(assetZone.paths().size());
    if (total == 0)
        return Logger::logError(this, LABEL, "Empty AssetZone : name :" + name);
    // The front zone is the one chosen longest ago. With a capacity of 2 and the list A, B,
    // choosing A gives B, A, and loading C then removes B and leaves A, C. Passing the new zone
    // spares the files that both need. The check for an empty list protects front() when the
    // capacity is 0.
    if (!_cachedAssetZoneList.empty() && _cachedAssetZoneList.size() >= maxAssetZoneCapacity)
        removeAssetZone(_cachedAssetZoneList.front()->name, &assetZone);

    // The manager keeps a zone object of its own, with the name and the count. Both must be in
    // place before requestAssets, because a report may come at once and onZoneAssetLoaded looks
    // for _currentZone.
    _currentZone = _cachedAssetZoneList.emplace_back(std::make_shared<AssetZone>());
    _currentZone->name = name;
    _currentZone->startCounting(total);
    assetZone.loadedAssetCount = 0;
    requestAssets(assetZone, std::bind_front(&AssetsManager::onZoneAssetLoaded, this), true);
}

Ptr<AssetZone> AssetsManager::findZone(std::string_view name) const {
    const auto kept = std::ranges::find(_cachedAssetZoneList, name, &AssetZone::name);
    return kept == _cachedAssetZoneList.end() ? nullptr : *kept;
}

// Moves the zone to the end of the list, which makes it the last to be dropped. The argument must
// not refer to an element of that list, as the erase would change it before it is added again.
void AssetsManager::changeCurrentZone(const Ptr<AssetZone>& zone) {
    Logger::log(Logger::CHECKPOINT_LOG, this, "zoneName: " + zone->name, "changeCurrentZone");
    std::erase(_cachedAssetZoneList, zone);
    _currentZone = _cachedAssetZoneList.emplace_back(zone);
    dispatchEventWith(AssetsManagerEvent::ZONE_READY, zone);
}

// Counts the report for the zone that is current when it arrives, and drops it when there is none.
// The local pointer keeps that zone for both events, even if a listener to the first changes the
// current one.
void AssetsManager::onZoneAssetLoaded(const std::string& path) {
    const auto zone = _currentZone;
    if (!zone || !zone->countLoaded(path))
        return;
    dispatchEventWith(AssetsManagerEvent::ZONE_SINGLE_ASSET_READY, zone);
    // The report that completes the zone sends both events: with a total of 3, the third counted
    // file gives the single-asset event and then ZONE_READY.
    if (zone->loadedAssetCount == zone->totalAssetCount)
        dispatchEventWith(AssetsManagerEvent::ZONE_READY, zone);
}

void AssetsManager::loadAssetGroup(const Ptr<AssetGroup>& assetGroup, bool dependsCurrentZone) {
    constexpr std::string_view LABEL = "loadAssetGroup";
    const std::string& name = assetGroup->name;
    if (name.empty())
        return Logger::logError(this, LABEL, "assetGroup must to have a unique name");

    if (const auto registered = _assetGroupDic.find(name); registered != _assetGroupDic.end()) {
        if (!registered->second->isComplete())
            return Logger::log(Logger::WARNING_LOG, this, "assetGroup not loaded yet : name :" + name, LABEL);
        // What is reported is the object passed in, so its own callback runs, while the dictionary
        // keeps the one registered before.
        return reportGroup(assetGroup);
    }

    const int total = static_cast<int>(assetGroup->paths().size());
    if (total == 0)
        return Logger::logError(this, LABEL, "Empty AssetGroup : name :" + name);

    // Counting and registering come before the requests, because onGroupAssetLoaded finds groups
    // only through the dictionary and a report may come at once.
    assetGroup->startCounting(total);
    _assetGroupDic[name] = assetGroup;
    if (dependsCurrentZone && _currentZone)
        _currentZone->assetGroups.push_back(assetGroup);
    requestAssets(*assetGroup, std::bind_front(&AssetsManager::onGroupAssetLoaded, this), dependsCurrentZone);
}

void AssetsManager::onGroupAssetLoaded(const std::string& path) {
    // Walks over a copy, since a report may add or remove groups. One file can belong to several
    // groups, and each is counted separately; the tests run in this order so that a group is asked
    // for completeness only after it has counted the file.
    for (const auto groups = _assetGroupDic; const auto& [name, group] : groups)
        if (group->paths().contains(path) && group->countLoaded(path) && group->isComplete())
            reportGroup(group);
}

void AssetsManager::reportGroup(const Ptr<AssetGroup>& group) {
    // The callback is copied before the call, so it may replace or clear the group's callback
    // while it runs. Event listeners hear of the group after it.
    if (const auto callback = group->callback)
        callback(group);
    dispatchEventWith(AssetsManagerEvent::GROUP_LOADED, group);
}

/// Takes a copy: a report may come at once, and its receiver may change or release the caller's lists.
void AssetsManager::requestAssets(BaseAssetGroup lists, const Progress& progress, bool dependsCurrentZone) {
    const auto onAsset = [progress](const AssetResult& result) { progress(result.targetURL); };
    // An atlas reports under its texture's path, which is the path the counting sees for it.
    const auto onAtlas = [progress](const TextureAtlasResult& result) { progress(result.textureURL); };

    // A texture's request replaces that for the same file as a bitmap, so it has to keep the file in its place.
    std::string bitmapPaths;
    for (const auto& path : lists.bitmaps)
        bitmapPaths += path + ",";
    const auto isBitmapToo = [&](const std::string& path) { return bitmapPaths.find(path) != std::string::npos; };

    // Bitmaps go first, so that a texture request for the same file comes after the one it
    // replaces.
    for (const auto& path : lists.bitmaps)
        loadBitmap(path, onAsset, dependsCurrentZone);
    for (const auto& path : lists.textures)
        loadTexture(path, onAsset, dependsCurrentZone, isBitmapToo(path));
    for (const auto& path : lists.modules)
        loadModule(path, onAsset, dependsCurrentZone);
    for (const auto& path : lists.textFiles)
        loadTEXT(path, onAsset, dependsCurrentZone);
    for (const auto& atlas : lists.textureAtlasses)
        loadTextureAtlas(atlas, onAtlas, dependsCurrentZone, isBitmapToo(atlas.textureURL));
    for (const auto& path : lists.atfTextures)
        loadATFTexture(path, onAsset, dependsCurrentZone, isBitmapToo(path));
    for (const auto& atlas : lists.atfTextureAtlasses)
        loadATFTextureAtlas(atlas, onAtlas, dependsCurrentZone, isBitmapToo(atlas.textureURL));
}

// The zone leaves the list, and stops being current, before its files go; the local pointer keeps
// it alive until its groups have been removed too. An unknown name does nothing beyond the log
// entry.
void AssetsManager::removeAssetZone(std::string zoneName, const BaseAssetGroup* exceptGroup) {
    Logger::log(Logger::CHECKPOINT_LOG, this, "zoneName: " + zoneName, "removeAssetZone");
    const auto zone = findZone(zoneName);
    if (!zone)
        return;
    std::erase(_cachedAssetZoneList, zone);
    if (_currentZone == zone)
        _currentZone.reset();
    removeAssets(*zone, exceptGroup);
    for (const auto& group : zone->assetGroups)
        removeAssetGroup(group->name, exceptGroup);
}

void AssetsManager::removeAssetGroup(const std::string& assetGroupName, const BaseAssetGroup* exceptGroup) {
    // extract takes the group out of the dictionary but keeps it alive for this statement, so its
    // paths can still be read.
    if (const auto group = _assetGroupDic.extract(assetGroupName))
        removeAssets(*group.mapped(), exceptGroup);
}

// Removes each path that exceptGroup does not also have; a null exceptGroup spares nothing. If the
// set holds a.png and b.png and the exception holds b.png, only a.png is removed.
void AssetsManager::removeAssets(const BaseAssetGroup& assets, const BaseAssetGroup* exceptGroup) {
    const auto spared = exceptGroup ? exceptGroup->paths() : std::set<std::string>();
    for (const auto& path : assets.paths())
        if (!spared.contains(path))
            removeAsset(path);
}

void AssetsManager::removeAllAssetZones() {
    // Each pass takes the front zone off the list, which is what ends the loop.
    while (!_cachedAssetZoneList.empty())
        removeAssetZone(_cachedAssetZoneList.front()->name);
}

void AssetsManager::removeAllAssetGroups() {
    while (!_assetGroupDic.empty())
        removeAssetGroup(_assetGroupDic.begin()->first);
}

} // namespace boxcar
