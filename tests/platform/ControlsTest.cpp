/*
 * Sends touches and keys through the `Driver` to controls on an empty stage, and judges them by
 * the events they raise and the state they end in. Buttons made with `addButton` share one
 * counter, `taps`, so a test can try several gestures that must do nothing and check once. Most
 * gestures are given by coordinates, so where the controls stand and how large they are is part of
 * each expectation.
 */
#include "platform/controls/PopupManager.hpp"
#include "platform/controls/ScreenNavigator.hpp"
#include "platform/controls/ScrollContainer.hpp"
#include "platform/controls/Slider.hpp"
#include "platform/controls/TextInput.hpp"
#include "platform/controls/ToggleGroup.hpp"
#include "platform/display/Image.hpp"
#include "support/Driver.hpp"

#include <gmock/gmock.h>

namespace boxcar::test {
namespace {

using testing::ElementsAre;

class ControlsTest : public testing::Test {
protected:
    /// 100 x 40; its taps are counted.
    Ptr<Button> addButton(Sprite& parent, double x = 0) {
        const auto button = parent.add<Button>();
        button->setDefaultSkin(create<Quad>(100, 40));
        button->setX(x);
        button->addEventListener(Events::TRIGGERED, Owner::none(), [this] { ++taps; });
        return button;
    }

    // The order of these three matters: the stage comes from the driver, and the root from the
    // stage.
    Driver driver;
    Stage& stage = driver.showEmptyStage();
    Sprite& root = *stage.root();
    int taps = 0;
};

TEST_F(ControlsTest, ATapMustBeginAndEndOnAButtonThatTakesTouchesThroughout) {
    const auto button = addButton(root);
    const auto cover = root.add<Quad>(100, 40);
    const auto pressWhile = [&](const std::function<void()>& action) {
        driver.touch(TouchPhase::BEGAN, {50, 20});
        action();
        driver.touch(TouchPhase::ENDED, {50, 20});
    };

    // Even an invisible cover takes the touch, until it is made untouchable. The gestures after
    // that fail for other reasons: they end or begin beside the button, or are broken off by the
    // button or the whole program going inactive meanwhile.
    cover->setAlpha(0);
    driver.tapAt({50, 20});
    cover->setTouchable(false);
    driver.drag({50, 20}, {200, 20});
    driver.drag({200, 20}, {50, 20});
    pressWhile([&] { button->setTouchable(false); });
    button->setTouchable(true);
    pressWhile([&] {
        driver.runtime().setActive(false);
        driver.runtime().setActive(true);
    });
    EXPECT_EQ(taps, 0);

    driver.tap(*button);
    EXPECT_EQ(taps, 1);
}

TEST_F(ControlsTest, AButtonMayDisposeItsOwnScreen) {
    const int liveBefore = DisplayObject::liveCount();
    {
        // A plain pointer, so that the test itself does not keep the screen alive. The object
        // still has to last through the event, as the listener goes on using it after disposing
        // it.
        Sprite* screen = root.add<Sprite>().get();
        addButton(*screen)->addEventListener(Events::TRIGGERED, screen, [screen] {
            screen->dispose();
            screen->dispose();
            screen->setX(5);
        });
    }
    driver.tapAt({50, 20});
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(DisplayObject::liveCount(), liveBefore);
}

TEST_F(ControlsTest, PopupsStayAboveLaterScreensAndTheClosingTouchClicksNothing) {
    const auto navigator = root.add<ScreenNavigator>();
    const auto popup = create<Quad>(10, 10);
    PopupManager::addPopup(popup, true);
    const auto screen = create<Sprite>();
    const auto button = addButton(*screen);
    navigator->addScreen("table", screen);
    navigator->showScreen("table");
    EXPECT_FALSE(driver.canTouch(*button));

    // The popup is gone as soon as the touch begins, but the rest of that same tap must not fall
    // through to the button.
    stage.addEventListener(Events::TOUCH, popup, [&] { popup->dispose(); });
    driver.tapAt({50, 20});
    EXPECT_EQ(taps, 0);
    driver.tap(*button);
    EXPECT_EQ(taps, 1);
}

TEST_F(ControlsTest, ASliderStepsReachesBothEndsAndStandsStillWithoutARange) {
    const auto slider = root.add<Slider>();
    slider->setThumb(create<Quad>(20, 20));
    slider->setWidth(220);
    slider->setRange(5, 30);
    slider->setStep(10);
    slider->setValue(5);
    std::vector<double> values;
    slider->addEventListener(Events::CHANGE, slider, [&] { values.push_back(slider->value()); });

    driver.drag({10, 10}, {400, 10});
    driver.tapAt({90, 10});
    // The steps from 5 are 15 and 25, and the end at 30 is reached although it is off the grid. A
    // 20 wide thumb on 220 has 200 to travel, so the tap at 90 means 5 + 25 x 80 / 200 = 15.
    EXPECT_THAT(values, ElementsAre(15, 25, 30, 15));

    slider->setRange(0, 0);
    slider->setValue(0);
    driver.drag({100, 10}, {0, 10});
    EXPECT_EQ(slider->value(), 0);
}

TEST_F(ControlsTest, RadiosInARowKeepOneSelectedAndScrollIntoReach) {
    const auto row = root.add<ScrollContainer>(LinearLayout{LinearLayout::Direction::ROW, 10});
    const auto group = create<ToggleGroup>();
    int changes = 0;
    group->addEventListener(Events::CHANGE, group, [&] { ++changes; });
    std::vector<Ptr<Button>> radios;
    for (int index = 0; index < 3; ++index)
        group->addItem(radios.emplace_back(addButton(*row)));
    EXPECT_EQ(row->width(), 320);

    row->setWidth(200);
    driver.step();
    EXPECT_FALSE(driver.canTouch(*radios[2]));
    // The row is 3 x 100 + 2 x 10 = 320 wide, so the third button begins at 220, outside the 200
    // shown, until this drag scrolls it in.
    driver.drag({190, 20}, {0, 100});
    driver.tap(*radios[2]);
    driver.tap(*radios[2]);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(radios[2]->isSelected() && !radios[0]->isSelected());
}

TEST_F(ControlsTest, AnInputTakesOnlyItsCharactersWhileItHasTheFocus) {
    const auto input = root.add<TextInput>(TextFormat{}, Size{100, 40}, "0123456789", 2);
    driver.runtime().typeText("9");
    driver.tap(*input);
    // Only 1 and 2 get in: the letters are not allowed, and 3 is over the limit of two. Backspace
    // leaves 1, the 8 makes 18, and Enter gives up the focus, so the last Backspace does nothing.
    driver.runtime().typeText("a1é23");
    driver.runtime().pressKey(Key::BACKSPACE);
    driver.runtime().typeText("8");
    driver.runtime().pressKey(Key::ENTER);
    driver.runtime().pressKey(Key::BACKSPACE);
    EXPECT_EQ(input->text(), "18");
}

} // namespace
} // namespace boxcar::test
