#pragma once

#include <optional>
#include <string_view>

/// The paths of the packaged art of the whole Boxcar Hold'em family. This game ships and loads 16 of the atlases.
namespace boxcar::AssetURLList {

#define ASSET_URL(name, path) inline constexpr std::string_view name = path;
#include "game/asset/AssetURLList.inc"
#undef ASSET_URL

/// The path of the constant of that name: data files name their pictures this way.
std::optional<std::string_view> find(std::string_view name);

} // namespace boxcar::AssetURLList
