#pragma once

#include "base/AppScope.hpp"

#include <string>

namespace boxcar {

/// What has happened during this run, for distant parts of the game to read. None of it is saved.
struct StatusInfo {
    /// How many free hands the last lesson plays.
    static constexpr int TUTORIAL_MAX_ROUNDS = 3;

    static StatusInfo& instance() { return appScoped<StatusInfo>(); }

    /// Whether the run's one request for a rating is still to be made.
    bool ASK_RATE = false;
    int TUTORIAL_ROUNDS_PLAYED = 0;
    bool POKER_TUTORIAL_IS_ACTIVE = false;
    /// The screen that the upsell screen returns to.
    std::string OPEN_AFTER_UPSELL;
    /// Whether the user is signed in to the games service.
    bool GPG_LOGGED_IN = false;
    std::string TEST_GROUP_NAME;
    bool STAGE_ROOT_CREATED = false;
    bool STAGE_GOT_CONTEXT = false;
    bool SHOW_AGE_LOCK = false;
    std::string FACEBOOK_NAME;
    std::string SHOW_POKER_REP_ANIM;
};

} // namespace boxcar
