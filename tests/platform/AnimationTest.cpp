/*
 * Moves clocks by hand and checks what tweens, delayed calls and timelines have done by then. The
 * fixture's tests advance a `Juggler` of their own, so one call to `advanceTime` may jump over
 * several events at once. The others run a whole `Driver`, whose steps move the shared `ticker()`,
 * because they depend on the window's pixels or on how long the main loop sleeps. Expected values
 * follow from the sum of the times advanced, so the steps cannot be reordered.
 */
#include "base/AppScope.hpp"
#include "platform/animation/Juggler.hpp"
#include "platform/animation/Timeline.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/runtime/Runtime.hpp"
#include "support/Driver.hpp"

#include <gmock/gmock.h>
#include <set>

namespace boxcar::test {
namespace {

class AnimationTest : public testing::Test {
protected:
    // Declared first, so that it exists before the clock and the sprite are made and goes only
    // after both.
    AppScope scope;
    Juggler clock;
    Ptr<Sprite> sprite = create<Sprite>();
    std::string calls;
};

TEST_F(AnimationTest, ATweenStartsFromWhereItsTargetIsAfterTheDelay) {
    clock.tween(sprite, sprite, 2, {.x = 200, .delay = 1, .onComplete = [&] { calls += "done"; }});
    clock.advanceTime(0.5);
    sprite->setX(100);
    clock.advanceTime(1.5);
    // Two seconds in all, one of them delay, leave the tween half done. It started from the 100
    // set during the delay, not from the 0 at its creation, so it stands at 150. The two long
    // advances after this would show a completion called twice.
    EXPECT_EQ(sprite->x(), 150);
    clock.advanceTime(5);
    clock.advanceTime(5);
    EXPECT_EQ(sprite->x(), 200);
    EXPECT_EQ(calls, "done");
}

TEST(SteppedTweens, ChangeOnlyOnceInTheirIntervalAllTogetherAndEndWhereTheyWereSent) {
    Driver driver;
    const auto first = create<Sprite>(), second = create<Sprite>();
    ticker().tween(first, first, 1, {.x = 100, .frameInterval = 0.1});
    // A delay of 0.33 is no multiple of 0.1: steps counted from this tween's own start would fall
    // between those of the first. `secondAlone` staying at 0 shows that both share one grid of
    // steps.
    ticker().tween(second, second, 0.5, {.x = 50, .delay = 0.33, .frameInterval = 0.1});
    int firstChanges = 0, secondChanges = 0, secondAlone = 0;
    for (int turn = 0; turn < 90; ++turn) {
        const double firstWas = first->x(), secondWas = second->x();
        driver.step(1.0 / 60);
        firstChanges += first->x() != firstWas;
        secondChanges += second->x() != secondWas;
        secondAlone += second->x() != secondWas && first->x() == firstWas;
    }
    EXPECT_THAT(firstChanges, testing::AllOf(testing::Ge(9), testing::Le(11)));
    EXPECT_THAT(secondChanges, testing::AllOf(testing::Ge(4), testing::Le(6)));
    EXPECT_EQ(secondAlone, 0);
    EXPECT_EQ(first->x(), 100);
    EXPECT_EQ(second->x(), 50);
}

TEST(TweensInWholePixels, SlideByWholePixelsOfTheWindowAndLandWhereTheyWereSent) {
    Driver driver;
    Stage& stage = driver.showEmptyStage();
    // Scaled, and the stage scaled again to the window, so that a unit is no whole number of pixels.
    const auto scaled = create<Sprite>(), turned = create<Sprite>();
    scaled->setScaleX(1.37);
    scaled->setScaleY(0.61);
    turned->setRotation(0.3);
    stage.addChild(scaled);
    stage.addChild(turned);
    const auto across = create<Sprite>(), down = create<Sprite>(), slanted = create<Sprite>();
    scaled->addChild(across);
    scaled->addChild(down);
    turned->addChild(slanted);
    across->setX(10.3);
    down->setY(-4.15);
    slanted->setX(10.3);
    driver.screenshot();
    ASSERT_GT(stage.pixelsPerUnit().x, 0);
    const double acrossPixels = 1.37 * stage.pixelsPerUnit().x, downPixels = 0.61 * stage.pixelsPerUnit().y;
    // Guards the premise: if a unit were a whole number of pixels, steps by whole units would pass
    // the checks below as well.
    ASSERT_GT(std::abs(acrossPixels - std::round(acrossPixels)), 0.01);

    ticker().tween(across, across, 1, {.x = 37.9, .wholePixels = true});
    ticker().tween(down, down, 1, {.y = 21.6, .ease = Ease::QUAD_OUT, .wholePixels = true});
    ticker().tween(slanted, slanted, 1, {.x = 37.9, .wholePixels = true});
    std::set<double> acrossSteps, slantedSteps;
    // 58 turns of a 60th of a second stop just short of the tweens' end, because the last value is
    // the exact one asked for and need not lie whole pixels from the start.
    for (int turn = 0; turn < 58; ++turn) {
        driver.step(1.0 / 60);
        const double acrossMoved = (across->x() - 10.3) * acrossPixels, downMoved = (down->y() + 4.15) * downPixels;
        EXPECT_NEAR(acrossMoved, std::round(acrossMoved), 1e-9) << "turn " << turn;
        EXPECT_NEAR(downMoved, std::round(downMoved), 1e-9) << "turn " << turn;
        acrossSteps.insert(across->x());
        slantedSteps.insert(slanted->x());
    }
    // A turned parent's children slide as any tween moves them.
    EXPECT_GT(slantedSteps.size(), acrossSteps.size());
    EXPECT_GT(acrossSteps.size(), 10U);
    driver.step(0.1);
    EXPECT_EQ(across->x(), 37.9);
    EXPECT_EQ(down->y(), 21.6);
    EXPECT_EQ(slanted->x(), 37.9);
}

TEST(ALoopAtRest, WaitsForTheStepOfTheRestClockOnWhichTheNextChangeFalls) {
    Driver driver;
    Runtime& runtime = driver.runtime();
    constexpr double STEP = Runtime::REST_STEP;
    const auto sprite = create<Sprite>();
    // The empty step lets the loop take in what was just added or cancelled before it is asked how
    // long it may sleep.
    const auto waited = [&] {
        driver.step(0);
        return runtime.timeToNextTurn();
    };
    // Whatever the start-up left running ends first.
    driver.wait(2);
    ASSERT_GT(waited(), 0);

    // A timer falls on the step at or after it; a far one waits no longer than the loop may.
    const auto timer = ticker().delayCall(sprite, 0.1, [] {});
    // Rounds the due time up to the next multiple of STEP. The 1e-6 keeps a time that already lies
    // on a step from being pushed to the one after by a rounding error.
    EXPECT_NEAR(runtime.uptime() + waited(), std::ceil((runtime.uptime() + 0.1) / STEP - 1e-6) * STEP, 1e-9);
    timer->cancel();
    const auto far = ticker().delayCall(sprite, 60, [] {});
    EXPECT_LE(waited(), Runtime::LONGEST_WAIT + STEP);
    far->cancel();

    // A stepped tween is due at its next step from the moment it is made, and changes when the loop wakes for it,
    // however late, and not in a turn before.
    ticker().tween(sprite, sprite, 1, {.x = 100, .frameInterval = STEP});
    const double x = sprite->x();
    const double wait = runtime.timeToNextTurn();
    EXPECT_GT(wait, 0);
    EXPECT_LE(wait, STEP + 1e-9);
    driver.step(wait / 2);
    EXPECT_EQ(sprite->x(), x);
    driver.step(wait / 2);
    EXPECT_NE(sprite->x(), x);

    // Something that may change in any turn, or a posted call, gets its turn at once.
    ticker().tween(sprite, sprite, 1, {.y = 100});
    EXPECT_EQ(waited(), 0);
    ticker().removeTweens(sprite.get());
    driver.step(0);
    runtime.post(sprite, [] {});
    // Asked without `waited`, whose own step would be a turn in which the posted call could run
    // and be gone.
    EXPECT_EQ(runtime.timeToNextTurn(), 0);
}

TEST_F(AnimationTest, ACallbackMayPurgeItsOwnClockAndAddToIt) {
    clock.delayCall(Owner::none(), 0, [&] {
        // The purge also drops the second call, though it is due in this same advance. The call
        // added afterwards survives, but waits for the next advance, even one of zero seconds.
        clock.purge();
        clock.delayCall(Owner::none(), 0, [&] { calls += "c"; });
        calls += "a";
    });
    clock.delayCall(Owner::none(), 0, [&] { calls += "b"; });
    clock.advanceTime(1);
    EXPECT_EQ(calls, "a");
    clock.advanceTime(0);
    EXPECT_EQ(calls, "ac");
}

TEST_F(AnimationTest, CallsAndTweensDieWithTheirOwnerOrTarget) {
    const auto note = [&] { calls += "x"; };
    const auto untweened = create<Sprite>();
    clock.delayCall(sprite, 1, note);
    // Nothing but the clock is given this sprite, so the call dies at once unless the clock keeps
    // its owner alive. The tween below tests the same for a target, and the repeated call an owner
    // disposed before it was added.
    clock.delayCall(create<Sprite>(), 1, note);
    clock.tween(Owner::none(), create<Sprite>(), 1, {.x = 1, .onComplete = note});
    clock.tween(Owner::none(), untweened, 1, {.x = 1, .onComplete = note});
    clock.removeTweens(untweened.get());
    sprite->dispose();
    clock.repeatCall(sprite, 1, note);
    clock.advanceTime(2);
    EXPECT_EQ(calls, "");
}

TEST_F(AnimationTest, AnErrorInOneCallbackCostsOnlyThatCallback) {
    setUncaughtErrorHandler([&](const std::exception& error) { calls += error.what(); });
    clock.delayCall(Owner::none(), 0, [] { throw std::runtime_error("a"); });
    clock.repeatCall(Owner::none(), 1, [&] { calls += "b"; });
    // The call that throws must not keep the repeated one from running in this same advance.
    clock.advanceTime(1);
    clock.advanceTime(1);
    EXPECT_EQ(calls, "abb");
}

TEST_F(AnimationTest, ATimelinePlaysItsStepsThereAndBack) {
    const auto timeline = create<Timeline>(sprite, Timeline::Playback::THERE_AND_BACK, [&] { calls += "done"; });
    timeline->append(*sprite, 2, {.x = 20, .ease = Ease::LINEAR});
    timeline->append(*sprite, 1, {.x = 50, .delay = 1});
    clock.add(timeline);

    std::vector<double> path;
    for (const double seconds : {1.0, 1.5, 1.0, 1.0, 2.5, 9.0}) {
        clock.advanceTime(seconds);
        path.push_back(sprite->x());
    }
    // There takes 4 s: 2 to reach 20, 1 of delay, 1 to reach 50. At 3.5 s the second step is half
    // done and its default ease has covered three quarters of the way: 20 + 30 x 0.75 = 42.5. At
    // 4.5 s the way back mirrors that point, at 7 s it mirrors 1 s and gives 10, and past 8 s it
    // rests at 0.
    EXPECT_THAT(path, testing::ElementsAre(10, 20, 42.5, 42.5, 10, 0));
    EXPECT_EQ(calls, "done");
}

} // namespace
} // namespace boxcar::test
