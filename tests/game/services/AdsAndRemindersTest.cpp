/*
 * Checks against the API bus how answers turn into notifications, how the pair of reminders is
 * timed, and how ads, their rewards and paid actions are tracked. A BusSpy is registered for the
 * actions of interest, the test then acts through a proxy or completes an action on the bus, and
 * the spy's two parallel lists show what was reported. The ad tests share state in AdProxy, so
 * their steps depend on the order in which they stand.
 */
#include "BridgeFixture.hpp"
#include "api/notifications/CoreMobileNotificationDataVO.hpp"
#include "game/ads/AdList.hpp"
#include "game/ads/AdProxy.hpp"
#include "game/ads/PPAEvent.hpp"
#include "game/db/DBConnectorProxy.hpp"
#include "game/localnotifications/LocalNotificationProxy.hpp"
#include "game/view/med/popup/RateGamePopupMed.hpp"

namespace boxcar::test {

namespace {

using namespace APIActionList;

using Bridge = BridgeFixture;

TEST_F(Bridge, TurnsAnswersIntoNotificationsAndWarnsOfFailuresThatTheUserDidNotChoose) {
    startBridge();
    auto& bus = APIManager::instance();
    auto& spy = spyOn({RATE_PROMPT_OPENED});
    clearNotifications();
    for (const auto action : {MAIL_SENT, SHOW_INTERSTITIAL, LISTEN_AD_CLOSING, CLOSE_INTERSTITIAL_AD, FACEBOOK_CONNECT})
        bus.completeAPIAction(action, {}, &spy);
    bus.failAPIAction(SHOW_AD, {}, &spy);
    bus.failAPIAction(MAIL_SENT, {}, &spy, "User canceled mail");
    // Seven answers give five notifications: the completed FACEBOOK_CONNECT and the canceled mail
    // add none.
    EXPECT_EQ(notifications(), (Texts{"completeSendMail", "showAdCompleted", "listeningAdClosingComplete",
                                      "interstitialAdClosed", "showAdFailed"}));
    EXPECT_FALSE(hasLogged("onAPIActionFailed"));

    // The message is matched with its case, so the small "u" makes this an ordinary failure that
    // is logged.
    bus.failAPIAction(MAIL_SENT, {}, &spy, "user canceled mail");
    EXPECT_TRUE(hasLogged("onAPIActionFailed"));

    // The popup would need a stage.
    Facade::instance().removeMediator(RateGamePopupMed::NAME);
    bus.completeAPIAction(WILL_OPEN_RATE_PROMPT_POPUP, {}, &spy);
    EXPECT_EQ(countOf(NotificationList::OPEN_GAME_RATING_POPUP), 1);
    EXPECT_EQ(spy.actions, Texts{"ratePromptOpened"});
}

using Reminders = BridgeFixture;

TEST_F(Reminders, ReplaceTheEarlierPairWithTwoDifferentMessagesDueInTheEvening) {
    auto& spy = spyOn({REMOVE_LOCAL_NOTIFICATION, RESET_BADGE_NUMBER, SEND_LOCAL_NOTIFICATION});
    std::set<std::string> messages;
    // A whole day in steps of an hour makes hoursToEvening both positive and negative. At 8
    // o'clock it is 11 and the first reminder is due in 59 hours; at 22 o'clock it is -3 and the
    // reminder is due in 45.
    for (int hour = 0; hour < 24; ++hour) {
        step(3600);
        spy.actions.clear();
        spy.params.clear();
        proxy<LocalNotificationProxy>().updateNotifications();

        ASSERT_EQ(spy.actions, (Texts{"removeLocalNotification", "resetBadgeNumber", "sendLocalNotification",
                                      "sendLocalNotification"}));
        const auto& first = spy.params[2].as<CoreMobileNotificationDataVO>();
        const auto& second = spy.params[3].as<CoreMobileNotificationDataVO>();
        // The ids removed are the very ids sent right after, which is what lets the new pair take
        // the place of the old one.
        EXPECT_EQ(spy.params[0].as<std::vector<int>>(), (std::vector{first.id, second.id}));

        const auto now = static_cast<std::time_t>(runtime().now() / 1000);
        const int hoursToEvening = 19 - std::localtime(&now)->tm_hour;
        EXPECT_EQ(first.time / 3600, 48 + hoursToEvening);
        EXPECT_EQ(second.time / 3600, 168 + hoursToEvening);
        EXPECT_NE(first.message, second.message);
        messages.insert({first.message, second.message});
    }
    // Two messages from each of 24 rounds make 48 picks, and these must cover exactly five
    // different texts.
    EXPECT_EQ(messages.size(), 5);
}

class Ads : public BridgeFixture {
protected:
    Ads() { startBridge(); }

    // These members are initialised after the base has loaded the model and before the constructor
    // body starts the bridge, so the spy is on the bus ahead of the real wrappers.
    AdProxy& ads = proxy<AdProxy>();
    BusSpy& spy = spyOn({SHOW_AD, REMOVE_AD, GET_AD_REWARD, SHOW_BANNER, HIDE_BANNER, CACHE_INTERSTITIAL_LOCATION});
};

TEST_F(Ads, OneAdIsCurrentAndOnlyThoseNamedForThePlatformShow) {
    EXPECT_FALSE(ads.showAd(ads.getAdById(AdList::BANNNER_DURING_POKER))) << "there are no placements before init";
    ads.init("an iPad");
    EXPECT_FALSE(ads.showAd(ads.getAdById(AdList::MAIN_MENU_TOP)));
    EXPECT_EQ(ads.getAdByAdName("offerwall")->id, AdList::OFFERWALL);

    // Showing the banner a second time succeeds without another report, and the interstitial hides
    // the banner before it shows. The two calls of cacheAds() below likewise lead to one report.
    for (const auto id : {AdList::BANNNER_DURING_POKER, AdList::BANNNER_DURING_POKER, AdList::INTERSTITIAL_MAIN_VIEW})
        EXPECT_TRUE(ads.showAd(ads.getAdById(id)));
    ads.cacheAds();
    ads.cacheAds();
    ASSERT_EQ(spy.actions, (Texts{"showBanner", "hideBanner", "showAd", "cacheInterstitialLocation"}));
    const auto& shown = spy.params[2].as<AdParamDataVO>();
    EXPECT_EQ(shown.adName, "KOT2HDGetFreeChips");
    EXPECT_EQ(shown.cookies.at("appName"), runtime().descriptor().id + "_iPad");
    EXPECT_EQ(spy.params[3].toText(), "pokerRoomExit");
}

TEST_F(Ads, ARewardIsPassedOnOnceAndOnlyForTheAdThatWaits) {
    ads.init();
    const auto ad = ads.getAdById(AdList::INTERSTITIAL_MAIN_VIEW);
    // The result is the running total of reward notifications, not the number caused by this call,
    // so an unchanged total means that the reward was ignored.
    const auto reward = [&](const AdProxy::Ad& rewarded, int cash) {
        APIManager::instance().completeAPIAction(
            GET_AD_REWARD, AdRewardParamVO{.cash = cash, .diamond = 1, .adParamData = {rewarded}}, &spy);
        return countOf(NotificationList::GIVE_DYNAMIC_REWARD);
    };
    EXPECT_FALSE(ads.completeRewardProcess());
    ads.showAd(ad);
    EXPECT_TRUE(ads.completeRewardProcess());
    EXPECT_EQ(spy.actions.back(), GET_AD_REWARD);
    EXPECT_EQ(reward(ads.getAdById(AdList::OFFERWALL), 50), 0);
    EXPECT_EQ(reward(ad, 50), 1);
    EXPECT_EQ(reward(ad, 50), 1);

    ads.showAd(ad);
    // The total stays at 1, but the answer still ends the wait and clears the current ad.
    EXPECT_EQ(reward(ad, 0), 1) << "diamonds alone earn nothing";
    EXPECT_FALSE(ads.hasRewardProcess(ad) || ads.proxyData().currentAd);

    ads.showAd(ad);
    APIManager::instance().failAPIAction(GET_AD_REWARD, AdParamDataVO{ad}, &spy);
    EXPECT_FALSE(ads.hasRewardProcess(ad));
}

TEST_F(Ads, PaidActionsAreStoredOnceThereIsARecord) {
    // Without a record the action is dropped and not kept for later.
    ads.addPPA(PPAEvent::WIN_A_HAND);
    EXPECT_FALSE(ads.hasPPA(PPAEvent::WIN_A_HAND));

    EXPECT_TRUE(ads.buildPPAEventDataIfNotExists());
    ads.addPPA(PPAEvent::WIN_A_HAND);
    ads.addPPA(PPAEvent::BUY_A_PROPERTY);
    ads.removePPA(PPAEvent::WIN_A_HAND);
    EXPECT_FALSE(ads.buildPPAEventDataIfNotExists());

    const auto stored = proxy<DBConnectorProxy>().getPPAEventData();
    // Removing one action must leave exactly the other, although both were held in the same state.
    EXPECT_EQ(stored->state, PPAEvent::BUY_A_PROPERTY);
    EXPECT_NEAR(stored->dateline, runtime().now() / 1000, 1);
}

} // namespace

} // namespace boxcar::test
