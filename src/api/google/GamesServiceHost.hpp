#pragma once

#include "platform/services/GamesService.hpp"

namespace boxcar {

/// What the games-service wrapper reads and records in the game.
class GamesServiceHost {
public:
    /// How far the current account has ever got with signing in.
    enum class SignInHistory { NO_ACCOUNT, NEVER_TRIED, ONLY_ATTEMPTED, SUCCEEDED };

    virtual ~GamesServiceHost() = default;

    /// Whether connecting also signs in. It outlasts the run.
    virtual bool shouldAutoLogin() const = 0;
    virtual void setShouldAutoLogin(bool shouldLogin) = 0;
    virtual void setLoggedIn(bool isLoggedIn) = 0;
    virtual void setAchievements(std::vector<Achievement> list) = 0;

    // The two notes go to the current account, if there is one.
    virtual void noteSignInAttempt() = 0;
    virtual void noteSignIn() = 0;
    virtual SignInHistory signInHistory() const = 0;
};

} // namespace boxcar
