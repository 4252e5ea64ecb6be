/*
 * Plays the age popup in a running game and checks both what it shows and what the stored record
 * says afterwards. The fixture begins at the idle main menu. A test then either types ages until
 * the wanted state comes up, or writes attempts and timeout into the proxy itself, which has to
 * happen before SHOW_AGE_LOCK is sent. The time formatter is tested without a game.
 */
#include "MenuDriver.hpp"
#include "game/system/ApplicationDataProxy.hpp"
#include "game/view/med/popup/AgeLockMed.hpp"
#include "game/view/ui/AgeLockTextInput.hpp"
#include "game/view/ui/screen/mainmenu/AgeLock.hpp"

namespace boxcar::test {
namespace {

using namespace NotificationList;

class AgeGate : public MenuDriver {
protected:
    AgeGate() { toIdleMainMenu(); }

    static ApplicationDataProxy& stored() {
        auto& record = proxy<ApplicationDataProxy>();
        record.refresh();
        return record;
    }

    // The runtime's clock is divided by 1000 to share the scale of the stored timeout, which is in
    // seconds.
    double now() { return runtime().now() / 1000; }

    void lockFor(double seconds) {
        auto& record = proxy<ApplicationDataProxy>();
        record.setAgeLockAttempts(AgeLockMed::MAX_ATTEMPTS);
        record.setAgeLockTimeout(now() + seconds);
    }

    void enter(std::string_view age) {
        tap(require(find<AgeLockTextInput>()));
        EXPECT_FALSE(find("OK"));
        runtime().typeText(age);
        tap("OK");
    }
};

TEST_F(AgeGate, OnlyAnAdultAgeClosesIt) {
    sendNotification(SHOW_AGE_LOCK);
    tapAt(OUTSIDE);
    tap("How old are you?");
    sendNotification(CLOSE_POPUP_WITH_EXCEPTION);

    enter("17");
    EXPECT_TRUE(shows("too young") && shows("One attempt left") && find("--") && !find("OK"));
    // Of these characters 1 and 8 count: x and the dash are dropped and the 9 is one digit too
    // many, hence the stored age of 18.
    enter("x1-89");
    EXPECT_FALSE(find<AgeLock>());
    EXPECT_EQ(countOf(AGE_LOCK_CLOSED), 1);
    EXPECT_EQ(stored().getUserAge(), 18);
    EXPECT_EQ(stored().getAgeLockAttempts(), 1);
}

TEST_F(AgeGate, TheSecondFailureLocksItBeyondARestart) {
    sendNotification(SAVE_AGE_LOCK);
    EXPECT_EQ(stored().getAgeLockTimeout(), 0);

    sendNotification(SHOW_AGE_LOCK);
    enter("07");
    enter("9");
    // Four hours less 61.5 s leave 14338.5 s, or 03:58:58; the last digit stays open for small
    // delays.
    wait(61.5);
    EXPECT_TRUE(shows("03:58:5"));

    const double end = now() + AgeLockMed::TIMEOUT_SECONDS - 61;
    restart();
    EXPECT_NEAR(stored().getAgeLockTimeout(), end, 1.5);
    sendNotification(SHOW_AGE_LOCK);
    EXPECT_TRUE(shows("Try again in") && !find<AgeLockTextInput>());
}

TEST_F(AgeGate, TheCountdownStopsAtZeroAndAsksAgain) {
    lockFor(2.4);
    sendNotification(SHOW_AGE_LOCK);
    wait(0.5);
    // The samples fall about 0.5, 1.5, 2.5 and 3.5 s after opening. 2.4 s is cut to 2, and zero
    // stays up for two samples before the question returns.
    for (const auto time : {"00:00:02", "00:00:01", "00:00:00", "00:00:00"}) {
        EXPECT_TRUE(find(time)) << time;
        sendNotification(SAVE_AGE_LOCK);
        // A save during the countdown must not store an end already past, even 3.5 s into a lock
        // of 2.4 s.
        EXPECT_GE(stored().getAgeLockTimeout(), now());
        wait(1);
    }
    EXPECT_TRUE(shows("How old are you?") && !shows("00:"));
    EXPECT_EQ(stored().getAgeLockAttempts(), 0);
    EXPECT_EQ(stored().getAgeLockTimeout(), 0);
}

TEST_F(AgeGate, ALockThatHasRunOutIsCleared) {
    lockFor(-5);
    sendNotification(SHOW_AGE_LOCK);
    EXPECT_TRUE(find<AgeLockTextInput>());
    EXPECT_EQ(stored().getAgeLockAttempts(), 0);
}

TEST(AgeGateTime, IsHoursMinutesAndSeconds) {
    // Fractions are cut, not rounded, and hours run on past a day.
    const std::pair<double, std::string> cases[] = {
        {14400, "04:00:00"}, {14399.9, "03:59:59"}, {61, "00:01:01"}, {0.4, "00:00:00"}, {50 * 3600, "50:00:00"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(AgeLockMed::convertTimeToString(seconds), text);
}

} // namespace
} // namespace boxcar::test
