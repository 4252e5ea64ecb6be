/*
 * Drives the games service on behalf of the service bus and answers sign-in and sign-out through
 * APIManager. reportAction routes the actions; connectAPI creates the client once and registers
 * for the results of signing in, which arrive as events at onSignedIn or onSignInFailed. Only a
 * successful sign-in registers for the sign-out and the achievements. The two busy flags keep a
 * second request from starting while one is pending, and GamesServiceHost holds what must outlast
 * the run, such as the wish to sign in automatically.
 */
#include "api/google/GooglePlayServicesApiProxy.hpp"

#include "api/google/GooglePlayParams.hpp"
#include "api/main/APIManager.hpp"
#include "log/Logger.hpp"

namespace boxcar {

using namespace APIActionList;

std::vector<std::string_view> GooglePlayServicesApiProxy::interestedActionList() const {
    return {SUBMIT_ACHIEVEMENT_GP,
            SUBMIT_SCORE_TO_GOOGLE_PLAY,
            CONNECT_TO_GOOGLE_PLAY,
            SHOW_ACHIEVEMENTS_GP,
            GOOGLE_PLUS_LOGIN_REQUEST,
            GOOGLE_PLAY_SERVICES_LOGIN_REQUEST,
            GOOGLE_PLAY_SERVICES_SIGNOUT_REQUEST,
            ACCOUNT_CREATED,
            SHOW_LEADERBOARD};
}

void GooglePlayServicesApiProxy::reportAction(std::string_view actionName, const Payload& param) {
    Logger::log(Logger::CHECKPOINT_LOG, this, "actionName:" + std::string(actionName), "reportAction");
    if (actionName == SUBMIT_ACHIEVEMENT_GP)
        submitAchievement(param.as<AchievementParamDataVO>());
    else if (actionName == SUBMIT_SCORE_TO_GOOGLE_PLAY)
        submitScore(param.as<GooglePlaySubmitScoreParamDataVO>());
    else if (actionName == CONNECT_TO_GOOGLE_PLAY)
        connectAndAutoLogin();
    else if (actionName == SHOW_ACHIEVEMENTS_GP)
        showView([this] { _service->showAchievements(); });
    else if (actionName == GOOGLE_PLUS_LOGIN_REQUEST || actionName == GOOGLE_PLAY_SERVICES_LOGIN_REQUEST)
        tryToSignIn();
    else if (actionName == GOOGLE_PLAY_SERVICES_SIGNOUT_REQUEST)
        signOut();
    else if (actionName == ACCOUNT_CREATED && _loginFailed)
        _host->noteSignInAttempt();
    else if (actionName == SHOW_LEADERBOARD)
        showView([&] { _service->showLeaderboard(param ? param.toText() : ""); });
}

// With no account the answer is false, even after a failure in this run. With one, a failed last
// sign-in counts even if the history is SUCCEEDED, and ONLY_ATTEMPTED counts even when this run
// has not tried yet.
bool GooglePlayServicesApiProxy::didLoginFailedEarlier() const {
    using enum GamesServiceHost::SignInHistory;
    const auto history = _host->signInHistory();
    return history != NO_ACCOUNT && (_loginFailed || history == ONLY_ATTEMPTED);
}

void GooglePlayServicesApiProxy::connectAPI() {
    if (_initialized || !_service->isSupported())
        return;
    Logger::log(Logger::CHECKPOINT_LOG, this, "API CONNECTED", "connectAPI");
    if (!_service->createClient())
        return;
    _service->addEventListener(GamesService::SIGN_IN_SUCCEEDED, this, [this] { onSignedIn(); });
    _service->addEventListener(GamesService::SIGN_IN_FAILED, this,
                               [this](Event& event) { onSignInFailed(event.data.as<std::string>()); });
    // Set last, so that when createClient returns false the next request tries again.
    _initialized = true;
}

void GooglePlayServicesApiProxy::connectAndAutoLogin() {
    // Once connected, a repeated connectToGooglePlay does not start another automatic sign-in, for
    // instance after the first one failed.
    if (_initialized)
        return;
    try {
        connectAPI();
        if (_initialized && _host->shouldAutoLogin())
            tryToSignIn();
    } catch (const std::exception& error) {
        // The user did not ask for this, and the menu that did must still open.
        Logger::log(Logger::CHECKPOINT_LOG, this, error.what(), "connectAPI");
    }
}

void GooglePlayServicesApiProxy::tryToSignIn() {
    // Recorded before connecting, so the wish to sign in stands even if the service is not
    // available now.
    _host->setShouldAutoLogin(true);
    connectAPI();
    if (!isConnected() || _busyWithSignIn || _busyWithSignOut || _service->isSignedIn())
        return;
    _host->noteSignInAttempt();
    // Set before the call, because an answer from within signIn would clear it; set afterwards, it
    // would then stay true and block later sign-ins.
    _busyWithSignIn = true;
    _service->signIn();
}

void GooglePlayServicesApiProxy::signOut() {
    _host->setShouldAutoLogin(false);
    if (!isSignedIn() || _busyWithSignOut)
        return;
    _busyWithSignOut = true;
    _service->signOut();
}

void GooglePlayServicesApiProxy::onSignedIn() {
    _busyWithSignIn = _busyWithSignOut = _loginFailed = false;
    _host->noteSignIn();

    // The service may report a sign-in twice.
    stopHearingSignedInEvents();
    _service->addEventListener(GamesService::ACHIEVEMENTS_LOADED, this, [this](Event& event) {
        _host->setAchievements(event.data.as<std::vector<Achievement>>());
    });
    _service->addEventListener(GamesService::SIGNED_OUT, this, [this] { onSignedOut(); });
    // Comes after the listeners are registered, so that the loaded list has somewhere to go.
    _service->loadAchievements();

    // The host is up to date before the answer goes out, so whoever hears it can already read the
    // new state.
    _host->setLoggedIn(true);
    APIManager::instance().completeAPIAction(GOOGLE_PLAY_SERVICES_LOGIN_REQUEST, {}, this,
                                             "user logged in to google play games");
}

void GooglePlayServicesApiProxy::onSignInFailed(const std::string& reason) {
    _host->setLoggedIn(false);
    // Cleared before the answer, so that a listener may ask for another sign-in at once.
    _busyWithSignIn = false;
    _loginFailed = true;
    APIManager::instance().failAPIAction(GOOGLE_PLAY_SERVICES_LOGIN_REQUEST, {}, this,
                                         "user failed to log in to google play games, " + reason);
}

void GooglePlayServicesApiProxy::onSignedOut() {
    _host->setLoggedIn(false);
    stopHearingSignedInEvents();
    APIManager::instance().completeAPIAction(GOOGLE_PLAY_SERVICES_SIGNOUT_REQUEST, {}, this,
                                             "user logged out to google play games");
    _busyWithSignOut = false;
}

void GooglePlayServicesApiProxy::stopHearingSignedInEvents() {
    _service->removeEventListener(GamesService::ACHIEVEMENTS_LOADED, this);
    _service->removeEventListener(GamesService::SIGNED_OUT, this);
}

void GooglePlayServicesApiProxy::submitAchievement(const AchievementParamDataVO& achievement) {
    if (!isSignedIn())
        return;
    // A total that is not a number fails this comparison, so the achievement is unlocked outright,
    // as it is with a total of 1. A total of 5 with an achRatio of 2 adds 2 steps.
    if (achievement.total > 1)
        _service->incrementAchievement(achievement.id, toInt(achievement.achRatio));
    else
        _service->unlockAchievement(achievement.id);
}

void GooglePlayServicesApiProxy::submitScore(const GooglePlaySubmitScoreParamDataVO& score) {
    if (isSignedIn())
        _service->submitScore(score.leaderBoardName, score.score);
}

// Calls show before returning or not at all, so a caller's lambda may capture by reference. The
// view does not open by itself after a sign-in begun here, and before the client is connected
// nothing happens.
void GooglePlayServicesApiProxy::showView(const std::function<void()>& show) {
    if (isSignedIn())
        show();
    else if (isConnected())
        tryToSignIn();
}

} // namespace boxcar
