#pragma once

#include "api/google/GamesServiceHost.hpp"
#include "api/ui/IAPIProxy.hpp"

namespace boxcar {

struct AchievementParamDataVO;
struct GooglePlaySubmitScoreParamDataVO;

/// Takes the games service's actions. It connects on demand; an achievement or a score that comes while the user is
/// signed out is lost.
class GooglePlayServicesApiProxy final : public Object, public IAPIProxy {
public:
    GooglePlayServicesApiProxy(Ptr<GamesService> service, Ptr<GamesServiceHost> host)
        : _service(std::move(service)), _host(std::move(host)) {}

    void start() override {}
    void reportAction(std::string_view actionName, const Payload& param) override;
    std::vector<std::string_view> interestedActionList() const override;
    std::string_view qualifiedClassName() const override { return "api.google::GooglePlayServicesApiProxy"; }

    /// Whether the current account has tried to sign in without success.
    bool didLoginFailedEarlier() const;

private:
    bool isConnected() const { return _initialized && _service->isSupported(); }
    bool isSignedIn() const { return isConnected() && _service->isSignedIn(); }

    void connectAPI();
    void connectAndAutoLogin();
    void tryToSignIn();
    void signOut();
    void onSignedIn();
    void onSignInFailed(const std::string& reason);
    void onSignedOut();
    void stopHearingSignedInEvents();

    void submitAchievement(const AchievementParamDataVO& achievement);
    void submitScore(const GooglePlaySubmitScoreParamDataVO& score);
    /// Signs in instead while the user is signed out.
    void showView(const std::function<void()>& show);

    Ptr<GamesService> _service;
    Ptr<GamesServiceHost> _host;
    bool _initialized = false;
    /// The last sign-in of this run failed.
    bool _loginFailed = false;
    bool _busyWithSignIn = false;
    bool _busyWithSignOut = false;
};

} // namespace boxcar
