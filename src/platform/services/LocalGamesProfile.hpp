#pragma once

#include "platform/services/GamesService.hpp"
#include "platform/services/ServiceFile.hpp"

namespace boxcar {

class AchievementsView;

struct AchievementDefinition {
    std::string id;
    int totalSteps = 1;
    /// Each of these achievements, defined before this one, counts as a step once it is unlocked.
    std::vector<std::string> parts;
};

/// The desktop's games service: one profile on this machine. It keeps achievements and has no leaderboards.
class LocalGamesProfile final : public GamesService {
public:
    LocalGamesProfile(ServiceFile file, std::vector<AchievementDefinition> definitions, Ptr<AchievementsView> view)
        : _file(std::move(file)), _definitions(std::move(definitions)), _view(std::move(view)) {}

    bool isSupported() const override { return true; }
    bool createClient() override;

    bool isSignedIn() const override { return _isSignedIn; }
    /// Fails when the profile cannot be written, since it could then keep nothing.
    void signIn() override;
    void signOut() override;

    void loadAchievements() override;
    // An id that is not defined is ignored.
    void unlockAchievement(std::string_view id) override;
    void incrementAchievement(std::string_view id, int steps) override;
    void showAchievements() override;

    void submitScore(std::string_view, int) override {}
    void showLeaderboard(std::string_view) override {}

    /// In the order of their definitions.
    std::vector<Achievement> achievements() const;

private:
    void finishSignIn();

    ServiceFile _file;
    std::vector<AchievementDefinition> _definitions;
    Ptr<AchievementsView> _view;
    bool _isSignedIn = false;
};

} // namespace boxcar
