#pragma once

#include <string_view>

namespace boxcar {

/// Data: the `ResourceObj`.
namespace ResourceLumoEvent {
inline constexpr std::string_view NEW_RESOURCE_LOADED = "newresourceloaded";
inline constexpr std::string_view RESOURCE_FAILED = "resourcefailed";
} // namespace ResourceLumoEvent

/// Data: the `ResourcesGroupObj`.
namespace ResourceGroupLumoEvent {
inline constexpr std::string_view NEW_RESOURCE_GROUP_LOADED = "newresourcegrouploaded";
} // namespace ResourceGroupLumoEvent

namespace ResourceInitialLumoEvent {
/// Once for each initial file.
inline constexpr std::string_view INITIAL_RESOURCES_LOADED = "initialresourcesloaded";
inline constexpr std::string_view ALL_INITIAL_RESOURCES_LOADED = "allinitialresourcesloaded";
} // namespace ResourceInitialLumoEvent

} // namespace boxcar
