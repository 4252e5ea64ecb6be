#pragma once

#include <string>
#include <string_view>

namespace boxcar {

/// The data of the events around the restoration after a lost GPU context.
struct AssetContextEvent {
    // Sent by each atlas.
    static constexpr std::string_view ASSET_ITEM_RESTORE_STARTED = "assetItemRestoreStarted";
    static constexpr std::string_view ASSET_ITEM_RESTORE_FINISHED = "assetItemRestoreFinished";
    // Sent by the asset manager, for the first atlas to start and the last to finish.
    static constexpr std::string_view RESTORATION_PROCESS_STARTED = "restorationProcessStarted";
    static constexpr std::string_view RESTORATION_PROCESS_FINISHED = "restorationProcessFinished";

    /// The atlas's texture path; empty in the manager's events.
    std::string textureUrl;
};

} // namespace boxcar
