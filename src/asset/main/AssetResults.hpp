#pragma once

#include "platform/display/TextureAtlas.hpp"

namespace boxcar {

class CachedTextureAtlas;

/// The report of a loaded asset that is not an atlas.
struct AssetResult {
    using Callback = std::function<void(const AssetResult&)>;

    /// A `Texture`, an `Image`, or the `ResourceLoader` that holds a module or a text file.
    Payload content;
    std::string targetURL;
};

/// The record in which an atlas is put together, and then reported.
struct TextureAtlasResult {
    using Callback = std::function<void(const TextureAtlasResult&)>;

    Callback callback;
    std::string textureURL;
    std::string xmlURL;
    Ptr<Texture> texture;
    TextureAtlas::Description xml;
    /// Whether the texture file is an atlas page rather than a PNG or JPEG image.
    bool isATF = false;
    /// Set in reports only.
    Ptr<CachedTextureAtlas> textureAtlas;
};

} // namespace boxcar
