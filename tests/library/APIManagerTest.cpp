/*
 * Checks how APIManager hands reported actions to its wrappers and which events follow their
 * answers. The tests choose the interests and the reaction of each Wrapper, and the fixture notes
 * the events of the bus as "type:message" in one list, which shows their order as well as their
 * content.
 */
#include "api/main/APIManager.hpp"

#include <gmock/gmock.h>

namespace boxcar::test {
namespace {

using testing::ElementsAre;

struct Wrapper final : IAPIProxy {
    void reportAction(std::string_view actionName, const Payload& param) override { onAction(actionName, param); }
    std::vector<std::string_view> interestedActionList() const override { return interests; }
    void start() override {}
    std::string_view qualifiedClassName() const override { return "test::Wrapper"; }

    // These are views, so the names must outlive the wrapper; the tests pass literals.
    std::vector<std::string_view> interests;
    // Does nothing by default, so a test may leave out a reaction that it does not need.
    std::function<void(std::string_view, const Payload&)> onAction = [](auto, const auto&) {};
};

class APIManagerTest : public testing::Test {
protected:
    APIManagerTest() {
        for (const auto type :
             {APIEvent::EVENT_API_ACTION_COMPLETE, APIEvent::EVENT_API_ACTION_FAIL, APIEvent::EVENT_ACTION_FINISHED,
              APIEvent::EVENT_API_READY, APIEvent::EVENT_API_FAILED, APIEvent::EVENT_API_MANAGER_READY})
            bus.addEventListener(type, Owner::none(), [this](Event& event) {
                heard.push_back(std::string(event.type) + ":" + event.data.as<APIEvent>().message);
            });
    }

    // The local pointer ends here, so the returned reference relies on the bus to keep the wrapper
    // alive. Tests set the reaction through it after the wrapper has been added.
    Wrapper& add(std::vector<std::string_view> interests) {
        const auto wrapper = std::make_shared<Wrapper>();
        wrapper->interests = std::move(interests);
        bus.addAPIProxy(wrapper);
        return *wrapper;
    }

    APIManager bus;
    std::vector<std::string> heard;
};

TEST_F(APIManagerTest, AnActionReachesEveryWrapperWhoseListHoldsItsName) {
    add({"wallPost", "showAchievementsGP"}).onAction = [&](auto action, const Payload& param) {
        heard.push_back(std::string(action) + " " + param.toText());
    };
    // The name may be just a part of an entry: showAchievements is found within
    // showAchievementsGP. Case counts, so ShowAchievementsGP reaches nobody, and neither does
    // trackEvent.
    for (const auto* action : {"showAchievements", "ShowAchievementsGP", "trackEvent", "wallPost"})
        bus.reportAction(action, 7);
    EXPECT_THAT(heard, ElementsAre("showAchievements 7", "wallPost 7"));
}

TEST_F(APIManagerTest, AnActionIsFinishedWhenItsLastWrapperHasAnsweredAndAgainAfterThat) {
    auto& first = add({"share"});
    auto& second = add({"share"});
    first.onAction = [&](auto action, const auto&) { bus.completeAPIAction(action, {}, &first, "done"); };
    second.onAction = [&](auto action, const auto&) { bus.failAPIAction(action, {}, &second, "no"); };
    // Both wrappers answer during this call. A failure counts as an answer too, so the second one
    // finishes the action.
    bus.reportAction("share");
    // With no answer left to wait for, one more is announced and finishes the action again.
    bus.completeAPIAction("share", {}, &first);
    EXPECT_THAT(heard, ElementsAre("apiactioncomplete:done", "apiactionfail:no",
                                   "actionfinished:", "apiactioncomplete:", "actionfinished:"));
}

TEST_F(APIManagerTest, AnActionAnsweredBeforeItsFirstReportIsNeverFinished) {
    auto& wrapper = add({"login"});
    // This answer comes while no report is pending. It is announced, but it upsets the count for
    // good: the answer to the later report does not finish the action either.
    bus.completeAPIAction("login", {}, &wrapper);
    bus.reportAction("login");
    bus.completeAPIAction("login", {}, &wrapper);
    EXPECT_THAT(heard, ElementsAre("apiactioncomplete:", "apiactioncomplete:"));
}

TEST_F(APIManagerTest, TheBusIsReadyWhenEachWrapperHasReportedOnceWellOrNot) {
    auto& first = add({});
    auto& second = add({});
    bus.apiReady(&first, true);
    // A second report from the same wrapper is neither announced nor counted, or the bus would be
    // ready before the second wrapper had spoken.
    bus.apiReady(&first, true);
    bus.apiReady(&second, false, {}, "offline");
    // A failure also completes the set, and its message is passed on with the ready event.
    EXPECT_THAT(heard, ElementsAre("apiready:", "apifailed:offline", "apimanagerready:offline"));
}

} // namespace
} // namespace boxcar::test
