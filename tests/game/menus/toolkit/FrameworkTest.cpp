/*
 * Checks the base classes that the game's screens, popups and overlay menu are built on, through
 * small sample subclasses that add just enough content to be built and tapped. Notifications serve
 * as the log: samples send their own markers, and queue entries send "show" and a name, so a test
 * can read what happened and in which order. The popup presenters are tested for what a touch, the
 * back key and a disposal do to them. Timed behaviour is checked shortly before and shortly after
 * it is due.
 */
#include "asset/event/AssetsManagerEvent.hpp"
#include "game/NotificationList.hpp"
#include "game/asset/KOTAssetManager.hpp"
#include "game/contentmanager/CenteredPopupContentManager.hpp"
#include "game/view/med/popup/PopupQueueParamVO.hpp"
#include "game/view/med/screen/BaseScreenMed.hpp"
#include "game/view/ui/screen/BasePopupMenu.hpp"
#include "game/view/ui/screen/BaseScreenLayer.hpp"
#include "game/view/ui/screen/MenuAbstract.hpp"
#include "platform/display/Image.hpp"
#include "support/ToolkitDriver.hpp"
#include <gmock/gmock.h>

namespace boxcar::test {

namespace {

using namespace NotificationList;
using testing::ElementsAre;

// Near the bottom right corner of an 800 by 450 stage, clear of centred content: a quad of 100 by
// 100 covers x 350 to 450 and y 175 to 275.
constexpr Point OUTSIDE{790, 440};

class Framework : public testing::Test, public ToolkitDriver {
protected:
    // Queues an entry whose trigger is "show " and its name, which shown() looks for later. The
    // delay is in milliseconds, while wait() takes seconds.
    static void enqueue(const std::string& name, std::string id = {}, double afterDelay = 0) {
        sendNotification(
            APPEND_ON_POPUP_QUEUE,
            PopupQueueParamVO{.id = std::move(id), .triggerNotification = {"show " + name}, .afterDelay = afterDelay});
    }

    /// The queue's entries that have had their turn.
    std::string shown() const {
        // Joins the names in the order in which they were sent, leaving out other notifications.
        // The 5 is the length of "show ", so "show a" and "show b" give "ab".
        std::string names;
        for (const auto& name : notifications())
            if (name.starts_with("show "))
                names += name.substr(5);
        return names;
    }
};

// The least a screen needs here: a scene layer, made in init() and not in the constructor, so it
// exists only after the mediator has built the scene.
class SampleScreen final : public BaseScreen {
public:
    void init() override { sceneLayer = add<BaseScreenLayer>(*this); }
};

// A screen mediator that can be made with or without an asset zone, which decides whether init()
// builds at once or has to wait.
class SampleScreenMed final : public BaseScreenMed {
public:
    explicit SampleScreenMed(bool hasZone) : BaseScreenMed("sample", create<SampleScreen>()), _hasZone(hasZone) {}

private:
    // Without a zone the field is left as it was, and the base class then goes straight on to the
    // scene.
    void initZone() override {
        if (_hasZone)
            _assetZone = std::make_shared<AssetZone>();
    }

    // The marker is sent after the view is initialised, so its place in the log tells when the
    // scene was finished.
    void createScene() override {
        viewComponent()->init();
        sendNotification("sceneBuilt");
    }

    bool _hasZone;
};

// Reports its own removal by name, which makes the order of removal readable from the
// notifications.
class RelatedMed final : public Mediator {
public:
    using Mediator::Mediator;
    void onRemove() override { sendNotification("removed " + getMediatorName()); }
};

// A menu with known resting places and a body of known size, so that positions and touches can be
// worked out by hand.
class SampleMenu final : public MenuAbstract {
public:
    double slidTo() const { return menuContainer->y(); }

private:
    void buildMenu() override {
        MenuAbstract::buildMenu();
        // With these offsets the 150 by 150 quad lies at y -200 to -50 when closed, wholly above
        // the stage, and at y 50 to 200 when open.
        closedStateOffset = {0, -200};
        openedStateOffset = {0, 50};
        menuContainer->add<Quad>(150, 150);
    }
};

// A popup frame with one of each common part. The background name and the overlay's touchability
// are left to the test, as those are what change its behaviour.
class SampleFrame final : public BasePopupMenu {
public:
    SampleFrame(std::string_view background, bool hasTouchableOverlay) : BasePopupMenu("closeTap", true, background) {
        setBgWidth(MENU_POPUP_WIDTH);
        setBgHeight(MENU_POPUP_HEIGHT);
        setTitle("A title that runs up to the close button", true);
        createLineTitle("Section", 100);
        createLine(200);
        createSmallSizeBottomButton("Done", [this] { closeAnimation(); });
        createBlackOverlay(hasTouchableOverlay);
        update();
    }
};

TEST_F(Framework, AScreenBuildsAtOnceOrWhenItsZoneIsReady) {
    create<SampleScreenMed>(false)->init();
    EXPECT_THAT(notifications(), ElementsAre("sceneBuilt", CLOSE_PREVIOUS_SCREEN));

    clearNotifications();
    const auto waiting = create<SampleScreenMed>(true);
    waiting->init();
    EXPECT_THAT(notifications(), ElementsAre(LOAD_ASSET_ZONE));
    // The zone reports ready twice, yet the scene may be built once only; a second build would add
    // another pair to the list below.
    KOTAssetManager::instance().dispatchEventWith(AssetsManagerEvent::ZONE_READY);
    KOTAssetManager::instance().dispatchEventWith(AssetsManagerEvent::ZONE_READY);
    EXPECT_THAT(notifications(), ElementsAre(LOAD_ASSET_ZONE, "sceneBuilt", CLOSE_PREVIOUS_SCREEN));
}

TEST_F(Framework, AScreenTakesItsMediatorsAndLayersWithIt) {
    const auto screenMed = create<SampleScreenMed>(false);
    screenMed->init();
    const auto layer = screenMed->viewComponent()->getSceneLayer();
    const auto early = create<RelatedMed>("b");
    // Registered as c, b, a, so that removal in the order of registration can't be mistaken for an
    // alphabetical one.
    for (const auto& related : {create<RelatedMed>("c"), early, create<RelatedMed>("a")})
        screenMed->registerRelatedMediator(related);
    clearNotifications();

    // Unregistering removes b at once. Disposing then removes c and a, and must not remove b a
    // second time.
    screenMed->unregisterRelatedMediator(early);
    screenMed->dispose();
    EXPECT_THAT(notifications(), ElementsAre("removed b", "removed c", "removed a"));
    EXPECT_TRUE(layer->isDisposed());
    EXPECT_EQ(layer->getOwner(), nullptr);

    // A screen that is already disposed must not take on a mediator, as nothing would remove it
    // again.
    screenMed->registerRelatedMediator(early);
    EXPECT_FALSE(Facade::instance().hasMediator("b"));
}

TEST_F(Framework, APresenterClosesByItsTapRules) {
    // Closing on a tap works wherever the tap lands; closing on an outside tap needs one off the
    // content. With neither set, as in the last case, the popup stays open.
    const struct {
        bool closeOnTap, closeOnOutside, touchesOutside, closes;
    } cases[] = {
        {true, false, false, true}, {true, false, true, true},   {false, true, false, false},
        {false, true, true, true},  {false, false, true, false},
    };
    for (const auto& rule : cases) {
        const auto presenter = create<CenteredPopupContentManager>();
        std::vector<std::string_view> events;
        for (const auto type : {Events::CLOSE, AbstractPopupContentManager::TOUCH_OUTSIDE_CONTENT})
            presenter->addEventListener(type, Owner::none(), [&](Event& event) { events.push_back(event.type); });
        presenter->setCloseOnTap(rule.closeOnTap);
        presenter->setCloseOnTapOtherThanContent(rule.closeOnOutside);
        presenter->open(create<Quad>(100, 100));

        tapAt(rule.touchesOutside ? OUTSIDE : Point{400, 225});
        EXPECT_EQ(presenter->isActive(), !rule.closes);
        // Cases that are still open get their CLOSE event from the first disposal, the others had
        // it from the tap. The second disposal must add none, so an inside tap ends with 1 event
        // and an outside tap with 2, the touch and then the close.
        presenter->dispose();
        presenter->dispose();
        EXPECT_EQ(events.size(), rule.touchesOutside ? 2u : 1u);
        EXPECT_EQ(events.back(), Events::CLOSE);
    }
}

TEST_F(Framework, EveryOpenPresenterSeesATouchButNotTheBackKey) {
    const auto lower = create<AbstractPopupContentManager>();
    const auto upper = create<CenteredPopupContentManager>();
    const auto sheet = create<Quad>(100, 100);
    lower->open(create<Quad>(100, 100));
    upper->open(sheet);
    const auto ignored = create<Quad>(1, 1);
    // A presenter that is already open refuses further content: the quad never reaches the stage
    // and the sheet stays.
    upper->open(ignored);
    EXPECT_EQ(ignored->stage(), nullptr);

    // Open content is centred again when the stage changes: (800 - 100) / 2 = 350 and (600 - 100)
    // / 2 = 250.
    Stage::current().setStageSize({800, 600});
    EXPECT_EQ(sheet->position(), (Point{350, 250}));
    pressBack();
    EXPECT_TRUE(upper->isActive());
    // One tap closes both presenters, so the upper one doesn't keep the touch from the lower. The
    // sheet is closed but not disposed, and remains usable by whoever holds it.
    tapAt({400, 300});
    EXPECT_FALSE(lower->isActive() || upper->isActive());
    EXPECT_FALSE(sheet->isDisposed());
}

// A touchable overlay counts as part of the frame, so a tap beside the frame is still a tap on the
// content and closes nothing. An overlay that can't be touched lets the same tap count as outside.
TEST_F(Framework, AFramesOverlayDecidesWhatIsOutsideIt) {
    for (const bool isTouchable : {false, true}) {
        const auto presenter = create<AbstractPopupContentManager>();
        presenter->setCloseOnTap(false);
        presenter->setCloseOnTapOtherThanContent(true);
        presenter->open(create<SampleFrame>("", isTouchable));
        saveScreenshot("frame");
        tapAt(OUTSIDE);
        EXPECT_EQ(presenter->isActive(), isTouchable);
        presenter->close();
    }
}

TEST_F(Framework, AFrameWorksWithoutItsBackgroundAndEndsAfterItsClosingShrink) {
    const auto frame = root().add<SampleFrame>("no such picture", false);
    bool wasAskedToClose = false;
    frame->addEventListener("closeTap", Owner::none(), [&] { wasAskedToClose = true; });
    // The close button merely announces the wish to close. The frame has to stay, since the next
    // tap needs its Done button.
    tap(BasePopupMenu::CLOSE_BUTTON_NAME);
    EXPECT_TRUE(wasAskedToClose);

    tap("Done");
    // Done starts the closing animation, and the frame is disposed when that ends, within 0.15
    // seconds, not during the tap.
    EXPECT_FALSE(frame->isDisposed());
    wait(0.15);
    EXPECT_TRUE(frame->isDisposed());
}

TEST_F(Framework, TheQueueShowsOneEntryPerReport) {
    // A report with nothing in the queue must not be saved up; if it were, b would come up
    // together with a.
    sendNotification(POPUP_FROM_QUEUE_CLOSED);
    enqueue("a");
    enqueue("b", {}, 500);
    enqueue("c");
    EXPECT_EQ(shown(), "a");
    // The delay of b does not hold back b itself. It counts from the closing of b, so c comes
    // between 0.45 and 0.55 seconds after the next report.
    sendNotification(POPUP_FROM_QUEUE_CLOSED);
    EXPECT_EQ(shown(), "ab");

    sendNotification(POPUP_FROM_QUEUE_CLOSED);
    wait(0.45);
    EXPECT_EQ(shown(), "ab");
    wait(0.1);
    EXPECT_EQ(shown(), "abc");

    // Closing the last entry leaves the queue idle, and d is shown as soon as it is added.
    sendNotification(POPUP_FROM_QUEUE_CLOSED);
    enqueue("d");
    EXPECT_EQ(shown(), "abcd");
}

TEST_F(Framework, WaitingEntriesAreRemovedByIdOrAllAtOnce) {
    // The first entry, a, is shown at once and is out of reach of the removals, although it shares
    // its id with b and f. These two go with "x" and d goes with "y", which leaves c and e to
    // follow.
    for (const auto& [name, id] : {std::pair{"a", "x"}, {"b", "x"}, {"c", ""}, {"d", "y"}, {"e", "z"}, {"f", "x"}})
        enqueue(name, id);
    // A payload that is neither a string nor a list of strings is refused with an exception.
    EXPECT_THROW(sendNotification(REMOVE_FROM_POPUP_QUEUE, 7), std::invalid_argument);
    sendNotification(REMOVE_FROM_POPUP_QUEUE, "x");
    sendNotification(REMOVE_FROM_POPUP_QUEUE, std::vector<std::string>{"", "y"});
    // More reports than entries left: two bring up c and e, and the rest find nothing, so the
    // queue is idle when g arrives.
    for (int report = 0; report < 4; ++report)
        sendNotification(POPUP_FROM_QUEUE_CLOSED);
    EXPECT_EQ(shown(), "ace");

    enqueue("g");
    enqueue("h");
    // Drops h, which is still waiting behind g. After the report the queue works as before and
    // shows i.
    sendNotification(CLOSE_POPUP_WITH_EXCEPTION);
    sendNotification(POPUP_FROM_QUEUE_CLOSED);
    enqueue("i");
    EXPECT_EQ(shown(), "acegi");
}

TEST_F(Framework, TheOverlayMenuSlidesOutOnItsButtonAndBackOnATouchElsewhere) {
    const auto menu = root().add<SampleMenu>();
    EXPECT_EQ(menu->slidTo(), -200);
    // The second tap comes while the menu is on its way out and must not turn it back. The later
    // touch at (75, 150) lies within the open body, y 50 to 200, and leaves it open too.
    tap(MenuAbstract::MENU_BUTTON_NAME);
    tap(MenuAbstract::MENU_BUTTON_NAME);
    wait(0.3);
    tapAt({75, 150});
    wait(0.4);
    EXPECT_TRUE(menu->isActive());
    EXPECT_EQ(menu->slidTo(), 50);

    tapAt(OUTSIDE);
    wait(0.4);
    EXPECT_FALSE(menu->isActive());

    // A closing slide takes over from an opening one.
    menu->open();
    wait(0.1);
    // The back key closes the menu and goes no further: it must not also make the application
    // exit.
    pressBack();
    wait(0.4);
    EXPECT_FALSE(menu->isActive());
    EXPECT_EQ(menu->slidTo(), -200);
    EXPECT_FALSE(runtime().exitCode());
}

TEST_F(Framework, ADisposedMenuLeavesNoSlideAndNoListeners) {
    // Adds up what a menu could leave behind: listeners on the stage and on the runtime, and
    // whatever the ticker still runs.
    const auto running = [this] {
        return Stage::current().listenerCount() + runtime().listenerCount() + ticker().size();
    };
    const auto before = running();
    const auto menu = root().add<SampleMenu>();
    menu->open();
    step();
    // Disposed one frame into its slide. The close() afterwards must not start a new slide on a
    // menu that is gone.
    menu->dispose();
    menu->close();
    EXPECT_EQ(running(), before);
}

} // namespace

} // namespace boxcar::test
