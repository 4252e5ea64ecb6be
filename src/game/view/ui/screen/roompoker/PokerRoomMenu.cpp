/*
 * Builds the menu's panel with its three entries and turns a tap on one into an event on the
 * room's screen. The sizes set in `initInitialValues` are read again while the panel and the
 * buttons are built, so they have to be in place before `buildMenu`. The buttons live in a scroll
 * container that starts at `ENTRIES_TOP`, while the rules between them lie in the menu container
 * itself and add that offset on their own.
 */
#include "game/view/ui/screen/roompoker/PokerRoomMenu.hpp"

#include "game/asset/AtlasTextures.hpp"
#include "game/asset/Theme.hpp"
#include "game/view/ui/screen/BaseScreen.hpp"
#include "lang/LanguageManager.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/ScrollContainer.hpp"
#include "platform/controls/SlicedImage.hpp"
#include "platform/display/Image.hpp"
#include "platform/text/TextField.hpp"
#include "platform/text/Unicode.hpp"

namespace boxcar {

namespace {

/// The rimmed box: the plain one is lost against the dark floor.
constexpr std::string_view PANEL_TEXTURE = "IF_playerinfo_dialog_outline";
// The middle of the texture, which stretches; the rim around it keeps its thickness at any panel
// size.
constexpr Rect PANEL_GRID{8, 8, 12, 12};

constexpr double ENTRIES_TOP = 58;
constexpr double ENTRY_HEIGHT = 40;
constexpr double ENTRY_PITCH = 50;
constexpr double CAPTION_SIZE = 21;
constexpr double CAPTION_MARGIN = 10;
constexpr Color RULE_COLOR = 0x8A6426;
constexpr double RULE_MARGIN = 18;
constexpr TextFilter CAPTION_SHADOW{.alpha = 0.3, .blur = 0, .distance = 3, .angleDegrees = 90};

} // namespace

// Held weakly, so that the menu does not keep its own screen alive.
PokerRoomMenu::PokerRoomMenu(BaseScreen& screen) : _screen(share(&screen)) {}

void PokerRoomMenu::initInitialValues() {
    MenuAbstract::initInitialValues();
    backgroundViewPort = {0, -8, 170, 222};
    openedStateOffset = {0, 0};
    closedStateOffset = {0, -300};
    viewPortOffset = {14, 14};
    buttonWidth = 162;
    buttonGap = 10;
    spacerWidth = 170;
}

void PokerRoomMenu::buildMenu() {
    MenuAbstract::buildMenu();
    menuBackground = menuContainer->add<Scale9Image>(atlasTexture(PANEL_TEXTURE), PANEL_GRID);
    menuBackground->setPosition(backgroundViewPort.x, backgroundViewPort.y);
    menuBackground->setSize(backgroundViewPort.width, backgroundViewPort.height);
    buildButtonGroups();
}

void PokerRoomMenu::buildButtonGroups() {
    const auto entries = menuContainer->add<ScrollContainer>();
    entries->setY(ENTRIES_TOP);
    entries->addChild(createButton("options", OPTIONS_TAP, [this] { handleOptionsTap(); }));
    entries->addChild(createButton("playPoker", UPSELL_TAP, [this] { handleUpsellTap(); }));
    entries->addChild(createButton("exit", EXIT_TAP, [this] { handleExit(); }));
    // Starts at 1 because a rule belongs between two entries: three entries get two rules. The
    // first lies at 58 + 50 - 5 = 103, midway between the first button's end at 98 and the
    // second's start at 108.
    for (int entry = 1; entry < entries->numChildren(); ++entry)
        menuContainer->add<Quad>(backgroundViewPort.width - OVERHANG - 2 * RULE_MARGIN, 1, RULE_COLOR)
            ->setPosition(OVERHANG + RULE_MARGIN, ENTRIES_TOP + entry * ENTRY_PITCH - (ENTRY_PITCH - ENTRY_HEIGHT) / 2);
}

Ptr<DisplayObject> PokerRoomMenu::createButton(std::string_view textKey, std::string_view name,
                                               std::function<void()> onTap) {
    const auto button = create<Button>();
    button->setName(name);
    button->setSize(backgroundViewPort.width, ENTRY_HEIGHT);
    // Takes the current place and moves `_y` on for the next button, giving 0, 50 and 100. The
    // order of the calls is thus the order on the panel.
    button->setY(std::exchange(_y, _y + ENTRY_PITCH));
    button->addEventListener(Events::TRIGGERED, this, std::move(onTap));

    const auto caption =
        button->add<TextField>(toUpperCase(translate(textKey)), TextFormat{.font = std::string(Theme::font()),
                                                                           .size = CAPTION_SIZE,
                                                                           .color = Theme::WHITE,
                                                                           .bold = true,
                                                                           .align = HAlign::CENTER,
                                                                           .filters = {CAPTION_SHADOW}});
    // Only the part right of the overhang is on the stage, so the caption is centred in that: from
    // 20 to 160 of a button 170 wide.
    caption->fitInto(
        Rect::between(OVERHANG + CAPTION_MARGIN, 0, backgroundViewPort.width - CAPTION_MARGIN, ENTRY_HEIGHT));
    caption->setWordWrap(true);
    return button;
}

void PokerRoomMenu::dispatchOnScreen(std::string_view type) const {
    if (const auto screen = _screen.lock())
        screen->dispatchEventWith(type);
}

void PokerRoomMenu::dispose() {
    // From here on `dispatchOnScreen` finds no screen, and a late tap does nothing.
    _screen.reset();
    MenuAbstract::dispose();
}

} // namespace boxcar
