#pragma once

#include "base/EnumText.hpp"
#include "base/Payload.hpp"

#include <array>
#include <functional>
#include <vector>

namespace boxcar {

class ResourceLoader;

/// `AUTO` leaves the kind to the extension. A `TEXT_FILE` is any file that is read as plain data.
enum class ResourceTypes { AUTO, IMAGE_FILE, MODULE_FILE, TEXT_FILE };

constexpr auto enumTexts(ResourceTypes) {
    return std::to_array<std::string_view>({"auto", "imageFile", "moduleFile", "textFile"});
}

/// Text is UTF-8 and loses its byte-order mark.
enum class DataFormat { BINARY, TEXT };

enum class ImageDecodingPolicy { ON_LOAD, ON_DEMAND };

/// A request for one file; after a caching load, also its entry in the cache.
struct ResourceObj {
    using Callback = std::function<void(const Ptr<ResourceObj>&)>;

    /// The path below the asset path, or a whole URL without `useDefaultAssetPath`.
    std::string name;
    ResourceTypes resourceType = ResourceTypes::AUTO;
    DataFormat urlLoaderDataFormat = DataFormat::BINARY;
    /// Without it, the content is released as soon as the completion has been reported.
    bool isCaching = false;
    bool isInitial = false;
    /// Called on completion, in place of `NEW_RESOURCE_LOADED`.
    Callback callBackFunc;
    /// The requester's own data.
    Payload params;
    /// Holds the content. Set when the load starts, as is `extension`.
    Ptr<ResourceLoader> loader;
    std::string extension;
    bool isLoaded = false;
    bool useDefaultAssetPath = true;
};

/// Requests, with distinct names, that complete as a whole.
struct ResourcesGroupObj {
    int id = 0;
    std::vector<Ptr<ResourceObj>> resourceObjs;
    int loadedResourcesCount = 0;
    /// Called on completion, in place of `NEW_RESOURCE_GROUP_LOADED`.
    std::function<void(const Ptr<ResourcesGroupObj>&)> callBackFunc;
};

} // namespace boxcar
