#pragma once

#include "game/asset/AssetProxyDataVO.hpp"
#include "game/asset/ScreenScaling.hpp"
#include "platform/mvc/Proxy.hpp"

#include <vector>

namespace boxcar {

class CachedTextureAtlas;
class KOTAssetManager;
class TextureAtlas;
struct AssetZone;

/// The game's one way to its art and embedded data. The views' fonts and colours are in `Theme`.
class AssetProxy final : public Proxy {
public:
    static constexpr std::string_view NAME = "AssetProxy";

    // How the design frame fits the stage: see `ScreenScaling`. NaN until the stage has its root.
    static constexpr double CONTENT_ORI_WIDTH = ScreenScaling::DESIGN_WIDTH;
    static double SCREEN_SCALING() { return scaling().screenScaling; }
    static double CONTENT_SCALING() { return scaling().contentScaling; }
    static double CONTENT_WIDTH() { return scaling().contentWidth; }
    static double BACKGROUND_SCALING() { return scaling().backgroundScaling; }
    static double BACKGROUND_WIDTH() { return scaling().backgroundWidth; }
    static ScreenScaling& scaling();

    /// The folder of the application directory with the atlases that no view shows beyond their design size, drawn at
    /// `LIGHTER_DENSITY` pixels a design unit instead of 2 (see art/CMakeLists.txt).
    static constexpr std::string_view LIGHTER_PICTURES = "1.5x";
    static constexpr double LIGHTER_DENSITY = 1.5;

    AssetProxy();

    /// Loads the atlases that stay for the whole run, then asks for the splash screen. Only the first call counts.
    void loadPermanentAssets();
    void loadZone(AssetZone& zone);

    /// The embedded data file of that name (see `EmbedAssets`), parsed once. Throws for any other name.
    const nlohmann::json& getJson(std::string_view name);

    /// The picture of that name in any loaded atlas, or null.
    Ptr<Texture> searchAndGetTextureFromAtlases(std::string_view name, bool onlyCurrentZone = false) const;
    Ptr<Texture> searchAndGetTextureFromPNGAtlases(std::string_view name, bool onlyCurrentZone = false) const;
    /// The frames whose names begin with the prefix, in name order; null when there are none.
    /// Mind the default: the permanent atlases belong to no zone.
    Ptr<const std::vector<Ptr<Texture>>> searchAndGetTextureSequenceFromAtlases(std::string_view prefix,
                                                                                bool onlyCurrentZone = true) const;
    Ptr<CachedTextureAtlas> getTextureAtlas(std::string_view url) const;

    // Pictures compiled into the program. This game embeds none, so they throw for every name.
    Ptr<Texture> getInternalTexture(std::string_view name) const;
    Ptr<Texture> getCachedTexture(std::string_view name);
    Ptr<TextureAtlas> getInternalTextureAtlas(std::string_view name) const;

    KOTAssetManager& assetManager() const;
    AssetProxyDataVO& proxyData() { return _data; }

private:
    void handlePermanentAssetLoaded();
    void handleAssetFailed(const std::string& path) const;

    AssetProxyDataVO _data;
    std::size_t _loadedPermanentAssetCount = 0;
    bool _permanentAssetsAreLoading = false;
};

} // namespace boxcar
