/*
 * Puts the game's real model and API bus in front of fake services, so that a test sees which
 * calls reach a service and decides when it answers. A request runs from report() through
 * APIManager and the real wrappers to a fake, which notes it as a line in its CallLog; the answer
 * runs back as an event that the test dispatches. BusSpy listens on the same bus and keeps the
 * reports themselves. The constructor loads the model, but the wrappers are missing until
 * startBridge() is called.
 */
#pragma once

#include "api/main/APIManager.hpp"
#include "game/GameFacade.hpp"
#include "game/NotificationList.hpp"
#include "game/api/APIManagerProxy.hpp"
#include "platform/services/AnalyticsClient.hpp"
#include "platform/services/GamesService.hpp"
#include "platform/services/RatingPrompt.hpp"
#include "platform/services/SocialService.hpp"
#include "support/Driver.hpp"

#include <gmock/gmock.h>

namespace boxcar::test {

using Texts = std::vector<std::string>;

/// A fake service notes what it is asked to do, and answers only when the test has it dispatch an event.
struct CallLog {
    Texts calls;

    // Leaves the list empty, so each check sees just the calls made since the one before.
    Texts take() { return std::exchange(calls, {}); }

    // The fold adds each argument from left to right after a space, in its Payload text form:
    // "design" with "B" and 7 becomes "design B 7". A call without arguments stays a bare word.
    void note(std::string call, const auto&... arguments) {
        ((call += " " + Payload(arguments).toText()), ...);
        calls.push_back(std::move(call));
    }
};

struct FakeAnalytics final : AnalyticsClient, CallLog {
    void start(const AnalyticsSession& session) override { note("start", session.build); }
    // The unnamed last argument is not noted, so an expected line ends with the value.
    void designEvent(std::string_view id, int value, std::string_view) override { note("design", id, value); }
    void businessEvent(std::string_view id, std::uint32_t amount, std::string_view currency,
                       std::string_view) override {
        note("business", id, amount, currency);
    }
    void errorEvent(std::string_view message, std::string_view severity, std::string_view) override {
        note("error", message, severity);
    }
    void userEvent(const AnalyticsUserEventDataVO& user) override { note("user", user.installAdGroup.value()); }
    void send() override { note("send"); }
};

struct FakeSocial final : SocialService, CallLog {
    bool supported = true;
    bool hasDialog = true;
    // Null until the first share. Each showShareDialog() replaces it with a new dispatcher, on
    // which the test can dispatch the outcome of that dialog.
    Ptr<EventDispatcher> dialog;
    FacebookShareParamVO lastPost;

    bool isSupported() const override { return supported; }
    void createClient() override {}
    bool isShareDialogAvailable() const override { return hasDialog; }
    Ptr<EventDispatcher> showShareDialog(const FacebookShareParamVO& post) override {
        note("share");
        lastPost = post;
        return dialog = create<EventDispatcher>();
    }
    void presentPage(std::string_view) override { note("page"); }
    void signIn(std::string_view permission) override { note("signIn", permission); }
    bool isSignedIn() const override { return false; }
    double accessExpiry() const override { return 0; }
    void requestProfile() override { note("profile"); }
};

// The three flags are what the wrapper gets to read, and the test sets them. Noted calls do not
// change them, so showing the prompt does not make the version rated.
struct FakeRating final : RatingPrompt, CallLog {
    bool supported = true;
    bool rated = false;
    bool conditionsMet = true;

    bool isSupported() const override { return supported; }
    void createPrompt(std::string_view, const RatingTexts&, RatingConditions) override {}
    void setAutoPrompt(bool) override {}
    bool didRateCurrentVersion() const override { return rated; }
    bool areRatingConditionsMet() const override { return conditionsMet; }
    void showRatingPrompt(const RatingTexts&) override { note("show"); }
    void goToRatingsNow() override { note("store"); }
    void onLaunch() override { note("launch"); }
    void incrementEventCount() override { note("event"); }
    void resetConditions() override { note("reset"); }
};

struct FakeGames final : GamesService, CallLog {
    bool supported = true;
    bool signedIn = false;
    // As a function it can return false for a client that is not created, or throw.
    std::function<bool()> makeClient = [] { return true; };

    bool isSupported() const override { return supported; }
    bool createClient() override { return makeClient(); }
    bool isSignedIn() const override { return signedIn; }
    void signIn() override { note("signIn"); }
    void signOut() override { note("signOut"); }
    void loadAchievements() override { note("load"); }
    void unlockAchievement(std::string_view id) override { note("unlock", id); }
    void incrementAchievement(std::string_view id, int steps) override { note("increment", id, steps); }
    void showAchievements() override { note("achievements"); }
    void submitScore(std::string_view board, int score) override { note("score", board, score); }
    void showLeaderboard(std::string_view board) override { note("leaderboard", board); }

    // The state changes before the event goes out, so a listener that asks isSignedIn() gets the
    // new answer. Every event other than SIGN_IN_SUCCEEDED sets it to false, so events that should
    // leave the sign-in alone, such as loaded achievements, must go through dispatchEventWith()
    // directly.
    void answer(std::string_view event, Payload data = {}) {
        signedIn = event == SIGN_IN_SUCCEEDED;
        dispatchEventWith(event, std::move(data));
    }
};

/// A fifth wrapper, which notes every report of the given actions.
struct BusSpy final : IAPIProxy {
    // These are views, so the names given must outlive the spy, as the action constants do.
    std::vector<std::string_view> interests;
    Texts actions;
    std::vector<Payload> params;

    // Both lists grow together, so params[i] belongs to actions[i]. A test that clears one must
    // clear the other.
    void reportAction(std::string_view actionName, const Payload& param) override {
        actions.emplace_back(actionName);
        params.push_back(param);
    }
    std::vector<std::string_view> interestedActionList() const override { return interests; }
    void start() override {}
    std::string_view qualifiedClassName() const override { return "test::BusSpy"; }
};

/// The game's model, without a stage, and its real wrappers in front of fake services.
class BridgeFixture : public testing::Test, public Driver {
protected:
    BridgeFixture() { loadModel(); }

    // May be called again after reset() to act as the next run of the game.
    void loadModel() {
        GameFacade::instance();
        traceNotifications();
        sendNotification(NotificationList::VALIDATE_DB);
        sendNotification(NotificationList::INITIALIZE_PROXIES);
    }

    // Kept apart from the constructor so that a test can set up StatusInfo or a fake before the
    // wrappers start.
    void startBridge() { create<APIManagerProxy>()->init({analytics, social, rating, games}); }

    static void report(std::string_view action, const Payload& param = {}) {
        APIManager::instance().reportAction(action, param);
    }

    // The interests are set before the spy joins the bus. The local pointer ends here, so the
    // returned reference is good only while APIManager keeps the spy.
    static BusSpy& spyOn(std::vector<std::string_view> actions) {
        const auto spy = std::make_shared<BusSpy>();
        spy->interests = std::move(actions);
        APIManager::instance().addAPIProxy(spy);
        return *spy;
    }

    // The fakes belong to the fixture and not to the model, so they and their logs last through a
    // reset() and a second loadModel().
    const Ptr<FakeAnalytics> analytics = std::make_shared<FakeAnalytics>();
    const Ptr<FakeSocial> social = create<FakeSocial>();
    const Ptr<FakeRating> rating = create<FakeRating>();
    const Ptr<FakeGames> games = create<FakeGames>();
};

} // namespace boxcar::test
