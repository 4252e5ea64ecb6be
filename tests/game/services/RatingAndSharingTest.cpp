#include "BridgeFixture.hpp"
#include "game/StatusInfo.hpp"
#include "platform/services/Deployment.hpp"

namespace boxcar::test {

namespace {

using namespace APIActionList;

class RatingWrapper : public BridgeFixture {
protected:
    // Taking after each request means the result holds only what was recorded since the last take,
    // so an empty list means this request was refused.
    Texts check(Payload body = {}) {
        sendNotification(NotificationList::CHECK_RATE_POPUP_TO_SHOW, std::move(body));
        return rating->take();
    }
};

TEST_F(RatingWrapper, LaterRefusesFourRequestsAndNeverAllThatAreNotForced) {
    startBridge();
    EXPECT_EQ(check(), Texts{"show"});
    rating->dispatchEventWith(RatingPrompt::LATER_CHOSEN);
    // Requests 1 to 4 after "later" are refused and the fifth shows the prompt again.
    for (int request = 1; request <= 4; ++request)
        EXPECT_EQ(check(), Texts{}) << request;
    EXPECT_EQ(check(), Texts{"show"});

    rating->dispatchEventWith(RatingPrompt::NEVER_CHOSEN);
    EXPECT_EQ(check(), Texts{});
    // A forced check goes straight to the store, even after "never".
    EXPECT_EQ(check("forceOpen"), Texts{"store"});
    sendNotification(NotificationList::RATE_GAME_REQUESTED);
    EXPECT_EQ(rating->take(), Texts{"show"});
    EXPECT_EQ(countOf(NotificationList::RATE_CLICKED), 1);
}

TEST_F(RatingWrapper, EachReasonNotToAskIsEnough) {
    startBridge();
    rating->conditionsMet = false;
    EXPECT_EQ(check(), Texts{});
    // Conditions are met again here, so only the rated flag can cause the refusal.
    rating->conditionsMet = rating->rated = true;
    EXPECT_EQ(check(), Texts{});
    rating->rated = false;
    sendNotification(NotificationList::RATE_GAME_DECLINED);
    EXPECT_EQ(check(), Texts{});

    // Once rated, even a forced check does nothing, unlike after "never".
    sendNotification(NotificationList::RATE_SELECTED);
    EXPECT_EQ(check("forceOpen"), Texts{});
    EXPECT_TRUE(hasLogged("Game rated. Skipping..."));
}

using Wrappers = BridgeFixture;

TEST_F(Wrappers, WithoutTheirServicesRatingAndSharingAreNeverReadyAndIgnoreEverything) {
    // Set before the bridge starts, so that it starts without either service.
    rating->supported = social->supported = false;
    startBridge();
    for (const auto action : {RATE_PROMPT_ON_LAUNCH, RATE_PROMPT_RATE_SELECTED, OPEN_RATE_PROMPT_POPUP,
                              RATE_PROMPT_CANCEL_SELECTED, FACEBOOK_LIKE, FACEBOOK_LOGIN_REQUEST_SENT})
        report(action);
    sendNotification(NotificationList::FACEBOOK_SHARE);
    EXPECT_EQ(rating->take(), Texts{});
    EXPECT_EQ(social->take(), Texts{});
    EXPECT_FALSE(hasLogged("onAPI"));
}

class ShareWrapper : public BridgeFixture {
protected:
    ShareWrapper() { startBridge(); }
};

TEST_F(ShareWrapper, OnlyAFinishedDialogCompletesAShare) {
    for (const auto result :
         {SocialService::DIALOG_CANCELED, SocialService::DIALOG_FAILED, SocialService::DIALOG_FINISHED}) {
        sendNotification(NotificationList::FACEBOOK_SHARE);
        social->dialog->dispatchEventWith(result);
        // The bool compares as 0 or 1: no completion after a cancelled or failed dialog, one after
        // the finished dialog, which therefore comes last.
        EXPECT_EQ(countOf(NotificationList::FACEBOOK_SHARE_COMPLETE), result == SocialService::DIALOG_FINISHED);
    }
    social->hasDialog = false;
    sendNotification(NotificationList::FACEBOOK_SHARE);
    // The loop took nothing, so its three shares are still recorded; the fourth, without a dialog,
    // adds none.
    EXPECT_EQ(social->take().size(), 3);
}

TEST_F(ShareWrapper, AQuarterOfThePostsLinkToTheGamesOwnPage) {
    Deployment::instance().set("socialGameLink", "game");
    Deployment::instance().set("socialPageLink", "page");
    std::map<std::string, int> links;
    for (int post = 0; post < 2000; ++post) {
        sendNotification(NotificationList::FACEBOOK_SHARE);
        ++links[social->lastPost.linkUrl];
    }
    // A quarter of 2000 is 500, and 450 to 550 passes.
    EXPECT_NEAR(links["page"], 500, 50);
    EXPECT_EQ(links["page"] + links["game?v=2"], 2000);
}

TEST_F(ShareWrapper, SignInFetchesTheUsersOwnNameAndWarnsOfFailures) {
    report(FACEBOOK_LOGIN_REQUEST_SENT);
    social->dispatchEventWith(SocialService::SIGNED_IN);
    EXPECT_EQ(social->take(), (Texts{"signIn email", "profile"}));

    // Each profile is named after its path, so the stored name tells which answer was used.
    // "friends" goes first, while the name is still empty.
    for (const auto& [path, name] : {std::pair{"friends", ""}, {"me", "me"}, {"v2/me?x", "v2/me?x"}}) {
        social->dispatchEventWith(SocialService::REQUEST_ANSWERED,
                                  SocialAnswer{path, std::vector<SocialProfile>{{path}}});
        EXPECT_EQ(StatusInfo::instance().FACEBOOK_NAME, name);
    }

    social->dispatchEventWith(SocialService::SIGN_IN_FAILED, "no");
    social->dispatchEventWith(SocialService::REQUEST_FAILED, "no");
    // An answer without a profile is warned of as well.
    social->dispatchEventWith(SocialService::REQUEST_ANSWERED, SocialAnswer{"me", std::vector<SocialProfile>{}});
    for (const std::string failure : {"log in failed", "profile request failed", "name not retrieved"})
        EXPECT_TRUE(hasLogged("message: facebook " + failure + " : ")) << failure;
}

} // namespace

} // namespace boxcar::test
