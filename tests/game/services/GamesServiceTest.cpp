/*
 * Checks how the games wrapper turns bus actions and GooglePlayProxy calls into calls on
 * FakeGames, and how the answers come back. A test makes a request, reads the fake's log with
 * take() and then answers in the service's place. The outcome shows in notifications, in
 * StatusInfo, in the flags of the current account and in the stored wish to sign in automatically.
 */
#include "BridgeFixture.hpp"
#include "game/StatusInfo.hpp"
#include "game/account/AccountProxy.hpp"
#include "game/googleplay/GooglePlayAchievementList.hpp"
#include "game/googleplay/GooglePlayProxy.hpp"
#include "game/system/ApplicationDataProxy.hpp"

namespace boxcar::test {

namespace {

using namespace APIActionList;

class GamesWrapper : public BridgeFixture {
protected:
    GamesWrapper() { startBridge(); }

    // Takes the log at the end, so the sign-in and the loading it sets off do not show in later
    // checks.
    void signIn() {
        report(GOOGLE_PLAY_SERVICES_LOGIN_REQUEST);
        games->answer(GamesService::SIGN_IN_SUCCEEDED);
        games->take();
    }

    // The account is already the current one when ACCOUNT_CREATED is reported, so notes the
    // wrapper makes then can land on it.
    static AccountDataVO& addAccount() {
        const auto account = std::make_shared<AccountDataVO>();
        proxy<AccountProxy>().addNewAccount(account);
        proxy<AccountProxy>().setCurrentAccount(account->id);
        report(ACCOUNT_CREATED);
        return *account;
    }

    static bool autoLogin() { return proxy<ApplicationDataProxy>().shouldAutoLoginToGooglePlayServices(); }
};

TEST_F(GamesWrapper, SignsInAndOutOneRequestAtATime) {
    const auto& account = addAccount();
    sendNotification(NotificationList::LOGIN_GOOGLE_GAMES);
    // The first request is still waiting for its answer, so this one does not reach the service.
    // The attempt is noted on the account at once, the success only with the answer.
    report(GOOGLE_PLUS_LOGIN_REQUEST);
    EXPECT_EQ(games->take(), Texts{"signIn"});
    EXPECT_TRUE(autoLogin() && account.googleAttemptedToSignInEarlier && !account.googleSignedInEarlier);

    games->answer(GamesService::SIGN_IN_SUCCEEDED);
    report(GOOGLE_PLAY_SERVICES_LOGIN_REQUEST);
    EXPECT_EQ(games->take(), Texts{"load"});
    EXPECT_EQ(countOf(NotificationList::GPG_LOGGED_IN), 1);
    EXPECT_TRUE(StatusInfo::instance().GPG_LOGGED_IN && account.googleSignedInEarlier);

    report(GOOGLE_PLAY_SERVICES_SIGNOUT_REQUEST);
    report(GOOGLE_PLAY_SERVICES_SIGNOUT_REQUEST);
    games->answer(GamesService::SIGNED_OUT);
    EXPECT_EQ(games->take(), Texts{"signOut"});
    EXPECT_FALSE(autoLogin() || StatusInfo::instance().GPG_LOGGED_IN);

    // Signing in turns the automatic login on again, and a sign-out that nobody requested leaves
    // it on.
    signIn();
    games->answer(GamesService::SIGNED_OUT);
    EXPECT_EQ(countOf(NotificationList::GPG_LOGGED_OUT), 2);
    EXPECT_TRUE(autoLogin()) << "the user did not ask to be signed out";
}

TEST_F(GamesWrapper, AFailedSignInIsLoggedNotedOnTheNextAccountAndCanBeRetried) {
    report(GOOGLE_PLAY_SERVICES_LOGIN_REQUEST);
    games->answer(GamesService::SIGN_IN_FAILED, "no network");
    EXPECT_TRUE(hasLogged("actionName: googlePlayServicesLoginReq  apiName:api.google::GooglePlayServicesApiProxy "
                          "message: user failed to log in to google play games, no network : "));
    EXPECT_EQ(countOf(NotificationList::GPG_LOGGED_IN), 0);
    EXPECT_TRUE(autoLogin());
    // No account existed when the sign-in failed, so the attempt is noted once one is created.
    EXPECT_TRUE(addAccount().googleAttemptedToSignInEarlier);

    report(SHOW_ACHIEVEMENTS_GP);
    // The first entry is the failed request from the start, as the log was not taken since. The
    // second shows that asking for achievements while signed out tries to sign in again.
    EXPECT_EQ(games->take(), (Texts{"signIn", "signIn"}));
}

TEST_F(GamesWrapper, DropsEverythingWithoutAServiceOrAClientAndSignsInOnceWhenThereIsOne) {
    const auto askEverything = [] {
        for (const auto action : {CONNECT_TO_GOOGLE_PLAY, GOOGLE_PLAY_SERVICES_SIGNOUT_REQUEST,
                                  GOOGLE_PLAY_SERVICES_LOGIN_REQUEST, SHOW_ACHIEVEMENTS_GP, SHOW_LEADERBOARD})
            report(action);
        proxy<GooglePlayProxy>().setAchievementData("a", 1);
        proxy<GooglePlayProxy>().submitScore("board", 1);
    };
    games->supported = false;
    askEverything();
    games->supported = true;
    games->makeClient = [] { return false; };
    askEverything();
    // A client that throws counts as none: the exception does not reach the reporter, and no call
    // is noted.
    games->makeClient = []() -> bool { throw std::runtime_error("broken"); };
    report(CONNECT_TO_GOOGLE_PLAY);
    EXPECT_EQ(games->take(), Texts{});

    games->makeClient = [] { return true; };
    report(CONNECT_TO_GOOGLE_PLAY);
    games->answer(GamesService::SIGN_IN_FAILED, "no");
    // Connecting again after a failed sign-in does not ask a second time, unlike an explicit
    // request.
    report(CONNECT_TO_GOOGLE_PLAY);
    EXPECT_EQ(games->take(), Texts{"signIn"});
}

TEST_F(GamesWrapper, IncrementsLoadedAchievementsOfSeveralStepsAndUnlocksTheRest) {
    auto& googlePlay = proxy<GooglePlayProxy>();
    report(CONNECT_TO_GOOGLE_PLAY);
    // Dropped while signed out and not made up for later, so "lost" is missing from the final
    // list.
    googlePlay.setAchievementData("lost", 1);
    EXPECT_EQ(games->take(), Texts{});

    signIn();
    games->dispatchEventWith(GamesService::ACHIEVEMENTS_LOAD_FAILED);
    // With no achievements loaded the number of steps is unknown, so this becomes a plain unlock.
    googlePlay.setAchievementData("ten", 7);
    games->dispatchEventWith(GamesService::ACHIEVEMENTS_LOADED,
                             std::vector<Achievement>{{"ten", 0, 10}, {"one", 0, 1}, {"ten", 3, 10}});
    // The later of the two "ten" entries counts, with 3 of 10 steps done, so reaching 7 sends 7 -
    // 3 = 4. Reporting 2 afterwards is no progress but still sends one step.
    googlePlay.setAchievementData("ten", 7);
    googlePlay.setAchievementData("ten", 2);
    googlePlay.setAchievementData("one", 1);
    googlePlay.setAchievementDataFromTutorial(TutorialId::BLUFF, 1);
    googlePlay.setAchievementDataFromTutorial("no such chapter", 1);
    googlePlay.submitScore("best", 40);
    report(SHOW_ACHIEVEMENTS);
    report(SHOW_ACHIEVEMENTS_GP);
    EXPECT_EQ(games->take(),
              (Texts{"unlock ten", "increment ten 4", "increment ten 1", "unlock one",
                     "unlock " + GooglePlayAchievementList::BLUFF.id(), "score best 40", "achievements"}));
}

} // namespace

} // namespace boxcar::test
