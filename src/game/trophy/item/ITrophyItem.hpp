#pragma once

#include <string_view>

namespace boxcar {

struct BaseActionTypeParamVO;

/// The moments of play that trophies are judged by, in the order in which a game produces them.
enum class TrophyActionType { GAME_INFO, ROUND_INFO, HAND_TYPE, PLAYER_ACTION, BIG_LAYDOWN, ROUND_RESULT, GAME_RESULT };

/// Watches the play for one trophy.
class ITrophyItem {
public:
    virtual ~ITrophyItem() = default;

    /// Takes one action with its record, and ignores the actions that its rule does not name.
    virtual void update(TrophyActionType action, const BaseActionTypeParamVO* actionParamData) = 0;
    /// Whether the trophy is earned now.
    virtual bool check() const = 0;
    /// Called after an earned trophy has been counted, and at no other time.
    virtual void reset() = 0;
};

} // namespace boxcar
