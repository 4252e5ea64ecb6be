#pragma once

#include "base/EnumText.hpp"
#include "game/sound/SoundNames.hpp"
#include "records/PlayerDataVO.hpp"

#include <optional>

namespace boxcar {

/// The body of a sound request. Fill only what the notification uses:
///
///     sendNotification(START_BACKGROUND_MUSIC, SoundManagerDataVO{.soundName = SoundNames::MENU_BACKGROUND});
struct SoundManagerDataVO {
    /// The player whose voice it is, or the town whose music.
    int id = 0;
    /// A constant: one of `SoundNames`, or `toText` of a `DecisionType` or a `DealerState`.
    std::string_view soundName;
    /// Not a wait: how many milliseconds into its file a background track begins.
    int delay = 0;
    std::optional<PlayerGenderType> gender;
};

} // namespace boxcar
