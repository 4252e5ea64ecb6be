#pragma once

#include <string_view>

/// The events of the asset manager.
namespace boxcar::AssetsManagerEvent {

/// Data: an `AssetResult` or a `TextureAtlasResult`.
inline constexpr std::string_view ASSET_LOAD_COMPLETED = "assetloadcompleted";
/// Data: the `ResourceObj`.
inline constexpr std::string_view ASSET_LOAD_FAILED = "assetloadedfailed";
/// Data of these two: the manager's record of the current `AssetZone`.
inline constexpr std::string_view ZONE_SINGLE_ASSET_READY = "zoneSingleAssetReady";
inline constexpr std::string_view ZONE_READY = "zoneready";
/// Data: the `AssetGroup`.
inline constexpr std::string_view GROUP_LOADED = "grouploaded";

} // namespace boxcar::AssetsManagerEvent
