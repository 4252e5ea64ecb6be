#pragma once

#include "game/asset/AssetProxyDataVO.hpp"
#include "game/asset/ScreenScaling.hpp"
#include "platform/mvc/Proxy.hpp"

#include <cstdint>
#include <vector>

namespace boxcar {

class CachedTextureAtlas;
class KOTAssetManager;
class TextureAtlas;
struct AssetZone;

/// The game's one way to its art, fonts, colours and embedded data.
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

    static constexpr std::string_view THAI_FONT_NAME = "ThaiFont";
    static constexpr std::string_view RUSSIAN_FONT_NAME = "Verdana";
    static constexpr std::string_view CJK_FONT = "CJKFont";
    static constexpr std::string_view CURSE_CASUAL = "RoredEdovad";
    static constexpr std::string_view CHINESE_FONT_NAME = "Chinese";
    static constexpr std::string_view JAPANESE_FONT = "Japanese";

    /// The font of the current language, under three names.
    static std::string_view NEW_FONT();
    static std::string_view BASE_FONT() { return NEW_FONT(); }
    static std::string_view getActiveFontName() { return NEW_FONT(); }
    /// The fallback for text outside the Latin alphabet.
    static std::string_view CHINESE_FONT() { return CHINESE_FONT_NAME; }

    static constexpr std::uint32_t LIGHT_YELLOW = 0xFFEED6;
    static constexpr std::uint32_t YELLOW = 0xFFDD66;
    static constexpr std::uint32_t BROWN = 0x603F2B;
    static constexpr std::uint32_t BLUE = 0x6DBDF7;
    static constexpr std::uint32_t DARK_BLUE = 0x23375C;
    static constexpr std::uint32_t GREEN = 0xC2E600;
    static constexpr std::uint32_t DARK_GREEN = 0x334200;
    static constexpr std::uint32_t ORANGE = 0xFF5400;
    static constexpr std::uint32_t PURPLE = 0xFF9AF9;
    static constexpr std::uint32_t DARK_PURPLE = 0x61085C;
    static constexpr std::uint32_t ORANGE_COLOR = 0xD15B20;
    static constexpr std::uint32_t RED_COLOR = 0x992C20;
    static constexpr std::uint32_t GREEN_COLOR = 0xC7EC00;
    static constexpr std::uint32_t BROWN_COLOR = 0x304000;
    static constexpr std::uint32_t BASE_COLOR = 0x5C3823;
    static constexpr std::uint32_t BLUE_COLOR = 0x23375C;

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

    bool usesDifferentFont() const { return NEW_FONT() != CURSE_CASUAL; }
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
