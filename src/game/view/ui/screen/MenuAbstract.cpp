/*
 * Runs a sliding menu through its whole life. The first arrival on the stage sets the geometry,
 * builds the container and the button, and puts the container in its closed place. After that,
 * taps on the button, touches outside and the back key lead to `open` or `close`, which both slide
 * the container through `runAnim`. `_isAnimationRunning` and `_isActive` hold the state between
 * them, and change for good only when a slide completes. The listeners on the stage and the keys
 * are there from the start of opening to the end of closing.
 */
#include "game/view/ui/screen/MenuAbstract.hpp"

#include "game/GameConfig.hpp"
#include "game/asset/AtlasTextures.hpp"
#include "game/asset/Theme.hpp"
#include "game/view/ui/StandardLabel.hpp"
#include "game/view/ui/screen/MenuOverlayButtonGroup.hpp"
#include "lang/LanguageManager.hpp"
#include "platform/controls/SlicedImage.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/Runtime.hpp"
#include "utils/ClassRegistration.hpp"

namespace boxcar {

namespace {

constexpr Size BUTTON_SIZE{112, 40};
constexpr double CAPTION_SIZE = 27;
constexpr double CAPTION_WIDTH = 102;
constexpr Point CAPTION_POSITION{16, 2};
constexpr TextFilter CAPTION_SHADOW{.alpha = 0.6, .blur = 4, .distance = 3, .angleDegrees = 160};

constexpr double SPACER_HEIGHT = 15;

} // namespace

void MenuAbstract::onCreate() {
    ClassRegistration::registerClass(this);
    addEventListener(Events::ADDED_TO_STAGE, this, [this] { addedToStageHandler(); });
}

void MenuAbstract::addedToStageHandler() {
    // Removed at once, so that a menu taken off the stage and put back is not built a second time.
    removeEventListener(Events::ADDED_TO_STAGE, this);
    init();
    draw();
}

// The initial values come first because the build steps may use the geometry set there. The button
// is added after the container and so lies above it.
void MenuAbstract::init() {
    initInitialValues();
    buildMenu();
    buildMenuButton();
}

void MenuAbstract::buildMenu() {
    menuContainer = add<Sprite>();
}

void MenuAbstract::buildMenuButton() {
    menuButton = add<Sprite>();
    menuButton->add<Image>(atlasTexture("menu_button_bg"))->setTouchable(false);

    const auto button = menuButton->add<Button>();
    button->setName(MENU_BUTTON_NAME);
    button->setSize(BUTTON_SIZE.width, BUTTON_SIZE.height);
    button->addEventListener(Events::TRIGGERED, this, [this] { handleMenuButtonTap(); });

    const auto caption = button->add<StandardLabel>(translate("menu"), LabelLook{.size = CAPTION_SIZE,
                                                                                 .color = Theme::WHITE,
                                                                                 .font = Theme::font(),
                                                                                 .filters = std::vector{CAPTION_SHADOW},
                                                                                 .width = CAPTION_WIDTH});
    caption->setPosition(CAPTION_POSITION);
    caption->setTouchable(false);
}

void MenuAbstract::draw() {
    if (menuContainer)
        menuContainer->setPosition(closedStateOffset);
}

Ptr<MenuOverlayButtonGroup> MenuAbstract::createButtonGroup() {
    // The factory holds the menu weakly: a strong pointer would make a cycle, since the group it
    // is stored in normally ends up inside the menu. Calling it after the menu is gone fails in
    // `require`.
    return create<MenuOverlayButtonGroup>(
        [menu = std::weak_ptr(share(this))] { return require(menu.lock()).buttonInit(); }, buttonGap, buttonWidth);
}

Ptr<MenuOverlayButton> MenuAbstract::buttonInit() {
    return create<MenuOverlayButton>();
}

void MenuAbstract::applyOffset(DisplayObject& buttonGroup, Point offset) {
    buttonGroup.setPosition(viewPortOffset + offset);
}

Ptr<TextField> MenuAbstract::createSpacer() {
    auto spacer = create<TextField>(".....................", TextFormat{.font = std::string(Theme::font()),
                                                                        .size = 20,
                                                                        .color = Theme::BASE_COLOR,
                                                                        .bold = true,
                                                                        .align = HAlign::CENTER});
    spacer->setSize(spacerWidth, SPACER_HEIGHT);
    spacer->setVAlign(VAlign::BOTTOM);
    return spacer;
}

// Listening starts before the slide, so a touch outside or the back key can already turn the menu
// round while it opens.
void MenuAbstract::open() {
    onShow();
    runAnim(openedStateOffset, [this] { completeOpening(); });
}

void MenuAbstract::close() {
    runAnim(closedStateOffset, [this] { completeClosing(); });
}

// Without a container nothing moves and `completeFn` is not called.
void MenuAbstract::runAnim(Point offset, std::function<void()> completeFn) {
    if (!menuContainer)
        return;
    _isAnimationRunning = true;
    // The old slide has to go first, or two tweens would pull the container to different places.
    ticker().removeTweens(menuContainer.get());
    ticker().tween(this, menuContainer, GameConfig::ANIMATION_DURATION,
                   {.x = offset.x, .y = offset.y, .onComplete = std::move(completeFn)});
}

void MenuAbstract::completeOpening() {
    _isAnimationRunning = false;
    _isActive = true;
}

void MenuAbstract::completeClosing() {
    onHide();
    _isAnimationRunning = false;
    _isActive = false;
}

void MenuAbstract::onShow() {
    // Clears earlier listeners, so that opening again before a close has completed does not
    // register them twice. The qualified call skips overrides of `onHide`, which would otherwise
    // run on opening.
    MenuAbstract::onHide();
    Stage::current().addEventListener(Events::TOUCH, this, [this](Event& event) { stageTouchHandler(event); });
    Runtime::instance().addEventListener(Runtime::KEY_DOWN, this, [this](Event& event) { stageKeydownHandler(event); });
}

void MenuAbstract::onHide() {
    Stage::current().removeEventListener(Events::TOUCH, this);
    Runtime::instance().removeEventListener(Runtime::KEY_DOWN, this);
}

void MenuAbstract::stageTouchHandler(Event& event) {
    const auto& touch = event.data.as<Touch>();
    // The menu's own button counts as inside. Otherwise a tap on it would start closing here as
    // well as in `handleMenuButtonTap`.
    if (touch.phase == TouchPhase::BEGAN && !contains(touch.target.get()))
        close();
}

void MenuAbstract::stageKeydownHandler(Event& event) {
    if (event.data.as<Key>() != Key::BACK)
        return;
    // The key is used up here, so that it closes the menu and does nothing further.
    event.preventDefault();
    event.stopPropagation();
    close();
}

// Taps during a slide are ignored, because `_isActive` still tells the state before it.
void MenuAbstract::handleMenuButtonTap() {
    if (_isAnimationRunning)
        return;
    if (_isActive)
        close();
    else
        open();
}

void MenuAbstract::dispose() {
    // The slide and the stage's listeners are tied to the menu, and end with it.
    disposeAndReset(menuButton);
    disposeAndReset(menuContainer);
    disposeAndReset(menuBackground);
    Sprite::dispose();
}

} // namespace boxcar
