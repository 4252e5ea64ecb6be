#pragma once

#include "base/EventDispatcher.hpp"

namespace boxcar {

struct Achievement {
    std::string id;
    int currentSteps = 0;
    int totalSteps = 1;

    bool isUnlocked() const { return currentSteps >= totalSteps; }
    bool operator==(const Achievement&) const = default;
};

/// A games service: a profile to sign in to, its achievements and leaderboards. Answers come in a later turn.
class GamesService : public EventDispatcher {
public:
    static constexpr std::string_view SIGN_IN_SUCCEEDED = "signInSucceeded";
    /// Data: the reason, a text.
    static constexpr std::string_view SIGN_IN_FAILED = "signInFailed";
    /// May also come unasked.
    static constexpr std::string_view SIGNED_OUT = "signedOut";
    /// Data: a `std::vector<Achievement>`.
    static constexpr std::string_view ACHIEVEMENTS_LOADED = "achievementsLoaded";
    static constexpr std::string_view ACHIEVEMENTS_LOAD_FAILED = "achievementsLoadFailed";

    virtual bool isSupported() const = 0;
    /// Whether there is a client afterwards. Everything below needs one.
    virtual bool createClient() = 0;

    virtual bool isSignedIn() const = 0;
    virtual void signIn() = 0;
    virtual void signOut() = 0;

    virtual void loadAchievements() = 0;
    virtual void unlockAchievement(std::string_view id) = 0;
    virtual void incrementAchievement(std::string_view id, int steps) = 0;
    virtual void showAchievements() = 0;

    virtual void submitScore(std::string_view leaderboardId, int score) = 0;
    virtual void showLeaderboard(std::string_view leaderboardId) = 0;
};

} // namespace boxcar
