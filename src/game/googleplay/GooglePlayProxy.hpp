#pragma once

#include "api/google/GamesServiceHost.hpp"
#include "platform/mvc/Proxy.hpp"

namespace boxcar {

struct GooglePlayProxyDataVO {};

/// The game's side of the games service: turns finished chapters into achievements, and keeps what the wrapper learns.
class GooglePlayProxy final : public Proxy, public GamesServiceHost {
public:
    static constexpr std::string_view NAME = "GooglePlayProxy";

    GooglePlayProxy() : Proxy(NAME) {}

    void onRegister() override;
    void init(Ptr<GooglePlayProxyDataVO> data);
    Ptr<const GooglePlayProxyDataVO> proxyData() const { return _data; }

    void setAchievements(std::vector<Achievement> list) override { _achievements = std::move(list); }
    /// The record as it was last loaded, or null.
    const Achievement* getAchievements(std::string_view id) const;

    /// Reports the achievement of a chapter, if it has one.
    void setAchievementDataFromTutorial(std::string_view chapterId, int progressCount);
    /// Reports that the achievement has reached `progressCount` steps; it always gains at least one.
    void setAchievementData(std::string_view id, int progressCount);
    void submitScore(std::string_view leaderBoardName, int score);
    void showAchievements();
    void showLeaderboard();

private:
    bool shouldAutoLogin() const override;
    void setShouldAutoLogin(bool shouldLogin) override;
    void setLoggedIn(bool isLoggedIn) override;
    void noteSignInAttempt() override;
    void noteSignIn() override;
    SignInHistory signInHistory() const override;

    Ptr<GooglePlayProxyDataVO> _data = std::make_shared<GooglePlayProxyDataVO>();
    std::vector<Achievement> _achievements;
};

} // namespace boxcar
