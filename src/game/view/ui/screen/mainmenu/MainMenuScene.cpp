/*
 * Builds the main menu in design units: the logo and the two large buttons keep to the frame's
 * centre, while the corners, the bar and the version label follow the visible part of the stage.
 * Each button is wired by listenTo(), which passes its id to handleTap(), and from there it leaves
 * through the owner. Ids that open a popup also slide the bottom bar away until showBottomBar() is
 * called. The public updates do nothing before the scene is built.
 */
#include "game/view/ui/screen/mainmenu/MainMenuScene.hpp"

#include "game/StatusInfo.hpp"
#include "game/asset/Theme.hpp"
#include "game/view/ui/StandardLabel.hpp"
#include "game/view/ui/TextFilters.hpp"
#include "game/view/ui/screen/MenuButton.hpp"
#include "game/view/ui/screen/mainmenu/MainMenuScreen.hpp"
#include "lang/LanguageManager.hpp"
#include "platform/animation/Juggler.hpp"
#include "platform/display/Image.hpp"
#include "platform/runtime/Runtime.hpp"

namespace boxcar {

namespace {

constexpr Point LOGO_OFFSET{-6, 25};
constexpr double COWBOY_LEFT = 25;
constexpr double COWBOY_ROOM = 285;
constexpr Point CHIP_POSITION{900, 450};

constexpr MenuButton::Style LEARN_STYLE{
    {"MM_button_learn01", 54, 4}, {"MM_button_learn01_tap", 51, 10}, 62, 0x1F4A12, {.left = 40, .right = 40}, 6};
constexpr MenuButton::Style PLAY_STYLE{
    {"MM_button_play01", 41, 4}, {"MM_button_play01_tap", 41, 4}, 42, 0x5E120C, {.left = 36, .right = 66}, 6};
constexpr double LEARN_MIDDLE = 360;
constexpr double PLAY_MIDDLE = 450;
/// Any wider, and they would touch the cowboy.
constexpr double MAX_BUTTON_WIDTH = 370;

// The top right corner: the distances of the buttons' middles from the stage's edge.
constexpr double CORNER_TOP = 15;
constexpr double CLOSE_INSET = 33;
constexpr double ACHIEVEMENTS_INSET = 115;

/// Reaches below the frame, so that the bar can bounce.
constexpr double STRIP_HEIGHT = 100;
constexpr double BAR_ALPHA = 0.7;
constexpr double BAR_BUTTON_TOP = 10;
constexpr double RATE_X = 403;
constexpr double LIKE_X = 538;
constexpr double SETTINGS_X = 687;
constexpr double GAMES_SERVICE_X = 836;
constexpr double SLIDE_SECONDS = 0.4;

constexpr Point VERSION_OFFSET{25, 566};
constexpr double VERSION_SIZE = 17;

// handleTap() slides the bottom bar away for these ids.
bool opensPopup(std::string_view id) {
    return id == MainMenuScreen::OPTIONS_SCREEN || id == MainMenuScreen::OTHER_PLAYER_SCREEN ||
           id == MainMenuScreen::OTHER_MENU_SCREEN;
}

} // namespace

void MainMenuScene::build() {
    addBackdrop("MM_back");
    addBottomBar();
    addAchievements();
    // Both button pairs have to exist by now, since this shows one button of each and hides the
    // other.
    updateActiveButtons(StatusInfo::instance().GPG_LOGGED_IN);

    const auto logo = addPicture("MM_logo");
    logo->setPosition(Point{CENTER - logo->width() / 2, 0} + LOGO_OFFSET);
    addCowboy();

    _learnButton = _holder->add<MenuButton>(LEARN_STYLE);
    listenTo(*_learnButton, MainMenuScreen::START_GAME);
    _playButton = _holder->add<MenuButton>(PLAY_STYLE);
    listenTo(*_playButton, MainMenuScreen::OPEN_UPSELL);
    // Gives both large buttons their captions and their positions, so it has to follow their
    // creation.
    changedLanguage();

    // The chips move with the stage's right edge: when 40 units of the frame are hidden there, x
    // becomes 860.
    addPicture("MM_chip", CHIP_POSITION + Point{_visible.right() - FRAME_WIDTH, 0});
    addIconButton(*_holder, "MM_button_close01", {_visible.right() - CLOSE_INSET, CORNER_TOP}, EXIT_BUTTON);
    addVersionLabel();
}

void MainMenuScene::addBottomBar() {
    _bottomBar = _holder->add<Sprite>();
    _bottomBar->setY(BAR_TOP);
    const auto strip = _bottomBar->add<Quad>(_visible.width, STRIP_HEIGHT, Theme::BLACK);
    strip->setX(_visible.x);
    strip->setAlpha(BAR_ALPHA);

    // A narrow stage pushes the chips in from the right, and the row closes up ahead of them.
    const double squeeze = std::min(0.0, _visible.right() - FRAME_WIDTH) / (GAMES_SERVICE_X - RATE_X);
    // The rate button stays at 403, and the others move in proportion to their distance from it.
    // With 100 units hidden at the right, `squeeze` is -100 / 433, so the last button goes from
    // 836 to 736 and the settings button from 687 to about 621. A wide stage gives 0 and moves
    // nothing.
    const auto addButton = [&](std::string_view textureName, double x, std::string_view id) {
        return addIconButton(*_bottomBar, textureName, {x + (x - RATE_X) * squeeze, BAR_BUTTON_TOP}, id);
    };
    addButton("MM_button_rate", RATE_X, MainMenuScreen::RATE_PROMPT);
    addButton("MM_button_like", LIKE_X, MainMenuScreen::FACEBOOK_LIKE);
    addButton("MM_button_settings", SETTINGS_X, MainMenuScreen::OPTIONS_SCREEN);
    // Both lie on the same spot with different ids, so the one that is visible decides whether a
    // tap asks to sign out or to sign in.
    _gamesService = {
        addButton("MM_button_GP_active", GAMES_SERVICE_X, MainMenuScreen::GOOGLE_PLAY_GAME_SERVICES_SIGNOUT),
        addButton("MM_button_GP_inactive", GAMES_SERVICE_X, MainMenuScreen::GOOGLE_PLAY_GAME_SERVICES_SIGNIN)};
}

void MainMenuScene::addAchievements() {
    const Point position{_visible.right() - ACHIEVEMENTS_INSET, CORNER_TOP};
    // Here both carry the same id, so only the picture depends on the state.
    _achievements = {addIconButton(*_holder, "icon_achievements_active", position, MainMenuScreen::ACHIEVEMENTS),
                     addIconButton(*_holder, "icon_achievements", position, MainMenuScreen::ACHIEVEMENTS)};
}

void MainMenuScene::addCowboy() {
    const auto cowboy = addPicture("MM_cowboy");
    // His right edge, which moves outwards with a wide stage but stays put on a narrow one. For a
    // picture 300 wide and `_visible.x` at 100 it is 325; that leaves 225 units, and the scale
    // becomes 225 / 285, about 0.79.
    const double right = std::min(0.0, _visible.x) + COWBOY_LEFT + cowboy->width();
    // On a narrow stage he steps back, or he would stand on the version label.
    cowboy->setScale(std::min(1.0, (right - _visible.x) / COWBOY_ROOM));
    // Width and height are read after the scaling, so a smaller cowboy keeps his right edge and
    // still stands on the bottom of the frame.
    cowboy->setPosition(right - cowboy->width(), FRAME_HEIGHT - cowboy->height());
}

void MainMenuScene::addVersionLabel() {
    _versionLabel = _holder->add<StandardLabel>("v " + Runtime::instance().descriptor().versionNumber,
                                                LabelLook{.size = VERSION_SIZE,
                                                          .color = Theme::LIGHT_YELLOW,
                                                          .font = Theme::font(),
                                                          .align = HAlign::LEFT,
                                                          .filters = std::vector{TextFilters::DARK_GLOW}});
    _versionLabel->setPosition(Point{_visible.x, 0} + VERSION_OFFSET);
}

Ptr<Button> MainMenuScene::addIconButton(Sprite& parent, std::string_view textureName, Point topCenter,
                                         std::string_view id) {
    auto button = parent.add<Button>();
    button->setDefaultSkin(createImage(textureName));
    // Centring needs the width that comes with the skin, so the skin is set first.
    button->setPosition(toInt(topCenter.x - button->width() / 2), topCenter.y);
    listenTo(*button, id);
    return button;
}

void MainMenuScene::listenTo(Button& button, std::string_view id) {
    button.setName(id);
    // The handler keeps a view of the id, not a copy, so the text behind it has to outlive the
    // button.
    button.addEventListener(Events::TRIGGERED, this, [this, id] { handleTap(id); });
}

void MainMenuScene::handleTap(std::string_view id) {
    // These go out as events of their own. The rest share BUTTON_PRESSED and travel as its data.
    if (id == EXIT_BUTTON || id == NAVIGATE_TO_SUPPORT || id == OPEN_SUPPORT_WINDOW)
        return dispatchOnOwner(id);
    dispatchOnOwner(MainMenuScreen::BUTTON_PRESSED, id);
    if (opensPopup(id))
        hideBottomBar();
}

void MainMenuScene::hideBottomBar() {
    slideBottomBar(BAR_HEIGHT, Ease::BACK_IN);
}

void MainMenuScene::showBottomBar() {
    slideBottomBar(0, Ease::QUAD_OUT);
}

// `drop` is the distance below the resting place: 83, the bar's height, puts its top on the
// frame's lower edge, and 0 brings it back. The version label moves by the same amount.
void MainMenuScene::slideBottomBar(double drop, Ease ease) {
    if (!isBuilt())
        return;
    const auto slide = [&](const Ptr<DisplayObject>& part, double restingY) {
        // A slide in the other direction may still be running, and two tweens would pull at the
        // same y. The target is absolute, so the new one can start from wherever the part is.
        ticker().removeTweens(part.get());
        ticker().tween(this, part, SLIDE_SECONDS, {.y = restingY + drop, .ease = ease});
    };
    slide(_bottomBar, BAR_TOP);
    slide(_versionLabel, VERSION_OFFSET.y);
}

void MainMenuScene::updateActiveButtons(bool showActive) {
    if (!isBuilt())
        return;
    updateActiveButton(showActive, _gamesService);
    updateActiveButton(showActive, _achievements);
}

void MainMenuScene::updateActiveButton(bool showActive, const ButtonPair& pair) {
    pair.active->setVisible(showActive);
    pair.inactive->setVisible(!showActive);
}

void MainMenuScene::changedLanguage() {
    if (!isBuilt())
        return;
    // The caption goes in first, because the button is centred by the size it has with the new
    // text. A button 80 high around 450 gets its top at 410.
    const auto relabel = [](MenuButton& button, std::string_view key, double middle) {
        button.setCaption(translate(key), MAX_BUTTON_WIDTH);
        button.setPosition(toInt(CENTER - button.width() / 2), middle - toInt(button.height() / 2));
    };
    relabel(*_learnButton, "Txt_HelpMenu_PokerLearn", LEARN_MIDDLE);
    relabel(*_playButton, "play", PLAY_MIDDLE);
}

} // namespace boxcar
