/*
 * Drives the application clock and the table clock side by side with the same seconds and reads
 * their progress from the position and width of two shapes. The tests cover the time scale they
 * share, the holds that stop a clock, and what the table clock leaves out.
 */
#include "base/AppScope.hpp"
#include "game/util/PokerJuggler.hpp"
#include "game/util/StageJuggler.hpp"
#include "platform/display/Image.hpp"

#include <gtest/gtest.h>

namespace boxcar::test {
namespace {

class FrameClockTest : public testing::Test {
protected:
    // A clock without a context stands still, so both get one before any time passes.
    FrameClockTest() {
        app->gotContext(true);
        table->gotContext(true);
    }

    void advance(double seconds) {
        app->advanceTime(seconds);
        table->advanceTime(seconds);
    }

    AppScope scope;
    const Ptr<StageJuggler> app = create<StageJuggler>();
    const Ptr<PokerJuggler> table = create<PokerJuggler>();
    const Ptr<Quad> first = create<Quad>(10, 10);
    const Ptr<Quad> second = create<Quad>(10, 10);
};

TEST_F(FrameClockTest, BothClocksTakeTheTimeScaleOnlyWhileAGameIsActive) {
    // The scale is set through one clock and read through the other. Values below 1 become 1, and
    // 5 becomes 2, which stays in force below.
    for (const auto& [asked, stored] : {std::pair{0, 1}, {-3, 1}, {5, 2}}) {
        app->setPokerTimeScale(asked);
        EXPECT_EQ(table->pokerTimeScale(), stored);
    }
    app->tweenTo(Owner::none(), first, 8, {.x = 8});
    table->tweenTo(Owner::none(), second, 8, {.x = 8});
    // The tweens cover one unit a second: 1 while idle, then 2 more at double scale, then 1 again,
    // giving 1, 3 and 4.
    for (const auto& [isActive, reached] : {std::pair{false, 1}, {true, 3}, {false, 4}}) {
        app->setPokerIsActive(isActive);
        advance(1);
        EXPECT_EQ(first->x(), reached);
        EXPECT_EQ(second->x(), reached);
    }
}

TEST_F(FrameClockTest, AClockAndItsRegisteredTweensRunOnlyWhenNothingHoldsIt) {
    const auto follower = ticker().tween(Owner::none(), second, 1, {.x = 1});
    app->tweenTo(Owner::none(), first, 4, {.x = 4});
    app->pause(true);
    app->registerTweenCore(follower);
    app->gotContext(false);
    app->gotFocus(false);

    // Pause, focus and context each hold the clock by themselves. They are lifted one at a time,
    // so only the last of the three seconds counts and x reaches 1.
    app->pause(false);
    advance(1);
    app->gotFocus(true);
    advance(1);
    EXPECT_TRUE(follower->isPaused());
    app->gotContext(true);
    advance(1);
    EXPECT_FALSE(follower->isPaused());
    EXPECT_EQ(first->x(), 1);
}

TEST_F(FrameClockTest, TheTableClockIgnoresSizesAndCanDropItsMillisecondCallsAlone) {
    std::string fired;
    app->tweenTo(Owner::none(), first, 1, {.width = 20});
    table->tweenTo(Owner::none(), second, 1, {.width = 20, .onComplete = [&] { fired += "tween"; }});
    table->delayedCallInMS(
        Owner::none(), [&] { fired += "call"; }, 500);
    // Comes before any time has passed, so the 500 ms call is dropped, while the tween still
    // completes.
    table->removeDelayedCalls();
    advance(1);
    EXPECT_EQ(fired, "tween");
    EXPECT_EQ(first->width(), 20);
    EXPECT_EQ(second->width(), 10);
}

} // namespace
} // namespace boxcar::test
