/*
 * Passes the game's achievements, scores and screens on to the `APIManager` as actions, and
 * answers questions about sign-in from other proxies. Chapter progress comes in through
 * `setAchievementDataFromTutorial`, is matched to an achievement id and ends in
 * `setAchievementData`, which works out the steps from the list that `setAchievements` last
 * stored. Sign-in state is not kept here: it lives in `StatusInfo`, the account and the
 * application data.
 */
#include "game/googleplay/GooglePlayProxy.hpp"

#include "api/google/GooglePlayParams.hpp"
#include "api/main/APIManager.hpp"
#include "game/StatusInfo.hpp"
#include "game/account/AccountProxy.hpp"
#include "game/googleplay/GooglePlayAchievementList.hpp"
#include "game/system/ApplicationDataProxy.hpp"
#include "log/Logger.hpp"

namespace boxcar {

using namespace APIActionList;

void GooglePlayProxy::onRegister() {
    Logger::log(Logger::CHECKPOINT_LOG, this, "GooglePlayProxy registered!");
}

void GooglePlayProxy::init(Ptr<GooglePlayProxyDataVO> data) {
    _data = std::move(data);
    Logger::log(Logger::CHECKPOINT_LOG, this, "GooglePlayProxy initialized!");
}

// Searches from the back, so of several records with one id the last in the list wins. The pointer
// leads into `_achievements` and dangles once `setAchievements` replaces the list.
const Achievement* GooglePlayProxy::getAchievements(std::string_view id) const {
    const auto last = std::ranges::find(_achievements.rbegin(), _achievements.rend(), id, &Achievement::id);
    return last == _achievements.rend() ? nullptr : &*last;
}

void GooglePlayProxy::setAchievementDataFromTutorial(std::string_view chapterId, int progressCount) {
    for (const auto& achievement : GooglePlayAchievementList::ALL)
        if (achievement.chapterId == chapterId)
            setAchievementData(achievement.id(), progressCount);
}

void GooglePlayProxy::setAchievementData(std::string_view id, int progressCount) {
    AchievementParamDataVO param{.id = std::string(id)};
    if (const auto* const loaded = getAchievements(id)) {
        // The difference to the loaded steps is sent, not the progress itself: with 3 steps
        // loaded, a progress of 5 gives 2, while 3 gives 0, which is raised to 1. Without a loaded
        // record both fields keep their defaults.
        param.achRatio = std::max(progressCount - loaded->currentSteps, 1);
        param.total = loaded->totalSteps;
    }
    APIManager::instance().reportAction(WALL_POST, "");
    APIManager::instance().reportAction(SUBMIT_ACHIEVEMENT_GP, std::move(param));
}

void GooglePlayProxy::submitScore(std::string_view leaderBoardName, int score) {
    APIManager::instance().reportAction(SUBMIT_SCORE_TO_GOOGLE_PLAY,
                                        GooglePlaySubmitScoreParamDataVO{std::string(leaderBoardName), score});
}

void GooglePlayProxy::showAchievements() {
    APIManager::instance().reportAction(GOOGLE_PLUS_LOGIN_REQUEST);
    APIManager::instance().reportAction(SHOW_ACHIEVEMENTS_GP);
}

void GooglePlayProxy::showLeaderboard() {
    APIManager::instance().reportAction(GOOGLE_PLUS_LOGIN_REQUEST);
    APIManager::instance().reportAction(SHOW_LEADERBOARD, "");
}

bool GooglePlayProxy::shouldAutoLogin() const {
    return proxy<ApplicationDataProxy>().shouldAutoLoginToGooglePlayServices();
}

void GooglePlayProxy::setShouldAutoLogin(bool shouldLogin) {
    proxy<ApplicationDataProxy>().setShouldAutoLoginToGooglePlayServices(shouldLogin);
}

void GooglePlayProxy::setLoggedIn(bool isLoggedIn) {
    StatusInfo::instance().GPG_LOGGED_IN = isLoggedIn;
}

void GooglePlayProxy::noteSignInAttempt() {
    proxy<AccountProxy>().noteGamesServiceSignIn(false);
}

void GooglePlayProxy::noteSignIn() {
    proxy<AccountProxy>().noteGamesServiceSignIn(true);
}

GamesServiceHost::SignInHistory GooglePlayProxy::signInHistory() const {
    const auto account = proxy<AccountProxy>().getCurrentAccount();
    if (!account)
        return SignInHistory::NO_ACCOUNT;
    // Success is tested first, since an account with both flags set would otherwise count as only
    // attempted.
    if (account->googleSignedInEarlier)
        return SignInHistory::SUCCEEDED;
    return account->googleAttemptedToSignInEarlier ? SignInHistory::ONLY_ATTEMPTED : SignInHistory::NEVER_TRIED;
}

} // namespace boxcar
