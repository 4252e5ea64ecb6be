/*
 * Follows analytics reports from the bus to the fake client and checks which are held back,
 * dropped, extended or sent once. FakeAnalytics writes each call as a line of text, and take()
 * empties that log between steps.
 */
#include "BridgeFixture.hpp"
#include "api/analytics/AnalyticsErrorDataVO.hpp"
#include "api/analytics/AnalyticsEventDataVO.hpp"
#include "game/StatusInfo.hpp"
#include "game/analytics/AnalyticsProxy.hpp"
#include "game/system/ApplicationDataProxy.hpp"
#include "support/Arrange.hpp"

namespace boxcar::test {

namespace {

using namespace APIActionList;

class Analytics : public BridgeFixture {
protected:
    // Design events pass at once after this, and the start entry is already taken, so later checks
    // see just their own events.
    void startWithUser() {
        startBridge();
        report(USER_CREATED);
        analytics->take();
    }

    Texts track(AnalyticsEventDataVO event) {
        report(TRACK_EVENT, std::move(event));
        return analytics->take();
    }
};

TEST_F(Analytics, DesignEventsWaitForTheUserButErrorsDoNot) {
    startBridge();
    EXPECT_EQ(analytics->take(), Texts{"start " + runtime().descriptor().versionNumber});
    // Both events are held until USER_CREATED and then go out in order; the second USER_CREATED
    // repeats nothing. An event without a value counts as 1.
    EXPECT_EQ(track({"A"}), Texts{});
    EXPECT_EQ(track({"B", 7}), Texts{});

    report(TRACK_ERROR, AnalyticsErrorDataVO{"oops", AnalyticsErrorSeverity::WARNING});
    report(TRACK_ERROR, AnalyticsErrorDataVO{"oops", AnalyticsErrorSeverity::CRITICAL});
    report(SEND_EVENTS);
    report(USER_CREATED);
    report(USER_CREATED);
    EXPECT_EQ(analytics->take(), (Texts{"error oops warning", "send", "design A 1", "design B 7"}));
    EXPECT_EQ(track({"C"}), Texts{"design C 1"});
}

TEST_F(Analytics, ATestGroupExtendsTheBuildAndIsSentAsTheAdGroup) {
    StatusInfo::instance().TEST_GROUP_NAME = "blue";
    startBridge();
    EXPECT_EQ(analytics->take(), (Texts{"start " + runtime().descriptor().versionNumber + "blue", "user blue"}));
}

TEST_F(Analytics, FlowEventsNeedTheSwitchAndCarryTheSession) {
    startWithUser();
    // The part before the first colon decides, whatever its case, so "flow" without a colon passes
    // as a plain event.
    for (const std::string id : {"MainFLOW:a", "Quit:a"})
        EXPECT_EQ(track({id}), Texts{}) << id;
    for (const std::string id : {"flow", "Menu:quit"})
        EXPECT_EQ(track({id}), Texts{"design " + id + " 1"});

    auto& record = proxy<AnalyticsProxy>();
    record.setUseFlowEvents();
    // The session is padded to three digits in the id, and from 100 on reads "100+", while the
    // value stays the plain number.
    for (const auto& [session, sent] : {std::pair{9, "009 9"}, {10, "010 10"}, {99, "099 99"}, {100, "100+ 100"}}) {
        arrange(record.proxyData())->session = session;
        EXPECT_EQ(track({"Flow:a:b"}), Texts{std::string("design Flow:a:b:session_") + sent});
    }
    EXPECT_EQ(record.lastFlowEventSent(), "Flow|a|b");
}

TEST_F(Analytics, AUniqueEventIsKnownByTwoFieldsAndSentOncePerInstall) {
    startWithUser();
    // The first report sends a unique and an ordinary event. The second shares the key "A:b", so
    // just the ordinary one goes out.
    EXPECT_EQ(track({.eventId = "A:b:1", .unique = true}).size(), 2);
    EXPECT_EQ(track({.eventId = "A:b:2", .unique = true}).size(), 1);
    EXPECT_EQ(track({.eventId = "C", .unique = true, .nonUnique = false}).size(), 1);
    EXPECT_EQ(track({.eventId = "D", .nonUnique = false}).size(), 0);
    EXPECT_EQ(proxy<AnalyticsProxy>().proxyData()->eventsSent, (Texts{"A:b", "C:undefined"}));

    // The sent keys must be stored before the reset, or the next run would send "A:b" again.
    proxy<ApplicationDataProxy>().requestOptionsSave();
    reset();
    loadModel();
    startWithUser();
    EXPECT_EQ(track({.eventId = "A:b", .unique = true, .nonUnique = false}), Texts{});
}

} // namespace

} // namespace boxcar::test
