/*
 * Keeps achievement progress as step counts in a service file, and rebuilds the achievements from
 * it and the definitions at each request. `createClient` must load the file first, or the next
 * store would write over the saved counts. Signing in, signing out and loading answer through
 * posted calls, while progress is stored at once.
 */
#include "platform/services/LocalGamesProfile.hpp"

#include "platform/runtime/Runtime.hpp"
#include "platform/services/ServiceViews.hpp"

namespace boxcar {

bool LocalGamesProfile::createClient() {
    _file.load();
    return true;
}

void LocalGamesProfile::signIn() {
    Runtime::instance().post(this, [this] { finishSignIn(); });
}

void LocalGamesProfile::finishSignIn() {
    // Storing no changes rewrites the values as they are, which tests that the file can be
    // written.
    _isSignedIn = _file.store({});
    if (_isSignedIn)
        dispatchEventWith(SIGN_IN_SUCCEEDED);
    else
        dispatchEventWith(SIGN_IN_FAILED, "the local profile cannot be written");
}

void LocalGamesProfile::signOut() {
    Runtime::instance().post(this, [this] {
        _isSignedIn = false;
        dispatchEventWith(SIGNED_OUT);
    });
}

void LocalGamesProfile::loadAchievements() {
    Runtime::instance().post(this, [this] { dispatchEventWith(ACHIEVEMENTS_LOADED, achievements()); });
}

void LocalGamesProfile::unlockAchievement(std::string_view id) {
    incrementAchievement(id, std::numeric_limits<int>::max());
}

void LocalGamesProfile::incrementAchievement(std::string_view id, int steps) {
    for (const auto& achievement : achievements()) {
        // Capped at what is missing: at 3 of 5, 10 steps gain 2, and so does the maximum that an
        // unlock passes. A finished achievement gains 0 and is not stored.
        const int gain = std::min(steps, achievement.totalSteps - achievement.currentSteps);
        if (achievement.id == id && gain > 0)
            _file.store({{achievement.id, achievement.currentSteps + gain}});
    }
}

void LocalGamesProfile::showAchievements() {
    _view->showAchievements(achievements());
}

std::vector<Achievement> LocalGamesProfile::achievements() const {
    std::vector<Achievement> list;
    for (const auto& definition : _definitions) {
        const auto unlockedParts = std::ranges::count_if(list, [&](const Achievement& earlier) {
            return earlier.isUnlocked() && std::ranges::count(definition.parts, earlier.id) > 0;
        });
        // The larger count wins, not the sum: 1 stored step and 2 unlocked parts make 2.
        const int steps = std::max(toInt(_file.get(definition.id)), static_cast<int>(unlockedParts));
        list.push_back({definition.id, std::min(steps, definition.totalSteps), definition.totalSteps});
    }
    return list;
}

} // namespace boxcar
