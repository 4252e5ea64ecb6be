/*
 * Builds the controls around the poker table and connects them with the owner screen. Taps leave
 * as events on the owner, except for the speed button, which sends a notification; the screen's
 * answers come in through the public setters. The state of a turn is `_offer`: `showOffer` stores
 * it, and the button words and the bet range are worked out from it and from the houses chosen.
 * Controls that a lesson may want to steer are also announced to the owner under a tag. `init` has
 * to run before a turn is shown, since the turn methods use the controls it makes.
 */
#include "game/view/ui/screen/roompoker/PokerRoomHud.hpp"

#include "base/Random.hpp"
#include "game/NotificationList.hpp"
#include "game/ads/AdList.hpp"
#include "game/asset/ScreenScaling.hpp"
#include "game/asset/Theme.hpp"
#include "game/options/OptionParams.hpp"
#include "game/util/PokerJuggler.hpp"
#include "game/view/med/ControlledTriggerList.hpp"
#include "game/view/ui/screen/roompoker/PokerRoomMenu.hpp"
#include "game/view/ui/screen/roompoker/PokerRoomScreen.hpp"
#include "game/view/ui/screen/roompoker/element/ActionWords.hpp"
#include "game/view/ui/screen/roompoker/element/BetControl.hpp"
#include "game/view/ui/screen/roompoker/element/ControlButton.hpp"
#include "game/view/ui/screen/roompoker/element/DiamondBox.hpp"
#include "game/view/ui/screen/roompoker/element/ShowHideCards.hpp"
#include "game/view/ui/theme/UIHelper.hpp"
#include "game/view/ui/theme/tutorial/TriggererEvent.hpp"
#include "lang/LanguageManager.hpp"
#include "log/Logger.hpp"
#include "platform/controls/SlicedImage.hpp"
#include "platform/display/Stage.hpp"
#include "platform/mvc/Notification.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/text/Unicode.hpp"

namespace boxcar {

namespace {

namespace Tags = ControlledTriggerList;

// In design units. The lessons' arrows aim at the bottom bar and at the first tab.
constexpr double HAND_INFO_TAB_Y = 2;
constexpr double OVERVIEW_TAB_Y = 62;
constexpr double LAST_HAND_TAB_Y = 122;
constexpr Point PEEK_BUTTON_POSITION{-10, 60};
constexpr Size SPEED_BUTTON_SIZE{46, 40};
constexpr double SPEED_BUTTON_MARGIN = 10;
constexpr double SHOW_HIDE_BOTTOM = 460;
constexpr double BAR_HEIGHT = 95;
constexpr Point BET_CONTROL_POSITION{43, 46};
constexpr double HOUSE_SELECTOR_RISE = 150;

constexpr double LOCKED_ALPHA = 0.5;
constexpr double PEEK_PULSE_SCALE = 1.2;

// For places and scales on the layer itself. Children of a control that is already scaled, such as
// those in the bottom bar, take plain design units; passing them through here would scale them
// twice.
double scaled(double designUnits) {
    return designUnits * ScreenScaling::current().contentScaling;
}

Size stageSize() {
    return Stage::current().stageRect().size();
}

/// Scales the object with the scene and puts it in the middle between the stage's sides.
void centerOnStage(DisplayObject& object, double contentWidth) {
    // `contentWidth` is in design units and is given by the caller, so parts that should not count
    // can be left out. On a stage 1200 wide with a scaling of 1.5, content 600 wide is drawn 900
    // wide and starts at 150.
    object.setScale(scaled(1));
    object.setX((stageSize().width - scaled(contentWidth)) / 2);
}

// Accepts null, so a lock or unlock that comes before the button is made does nothing.
void setUnlocked(const Ptr<DisplayObject>& button, bool isUnlocked) {
    if (!button)
        return;
    button->setTouchable(isUnlocked);
    button->setAlpha(isUnlocked ? 1 : LOCKED_ALPHA);
}

std::string caption(std::string_view textKey) {
    return toUpperCase(translate(textKey));
}

// Holds a caption for each mode that the call and bet buttons may take. `setMode` looks them up
// with `at`, which throws for a mode that is not listed here.
std::map<DecisionType, std::string> modeCaptions() {
    std::map<DecisionType, std::string> captions;
    for (const auto mode :
         {DecisionType::CHECK, DecisionType::CALL, DecisionType::BET, DecisionType::RAISE, DecisionType::ALL_IN})
        captions[mode] = actionCaption(mode);
    return captions;
}

// The label of the speed in force, and the speed that a tap then asks for.
struct SpeedSetting {
    std::string_view label;
    PokerGameSpeed next;
};

// The speeds go round from x1 to x2 to x3 and back to x1. A value other than SPEED2 and SPEED3
// counts as x1.
SpeedSetting settingOf(PokerGameSpeed speed) {
    switch (speed) {
    case PokerGameSpeed::SPEED2: return {"x2", PokerGameSpeed::SPEED3};
    case PokerGameSpeed::SPEED3: return {"x3", PokerGameSpeed::NORMAL};
    default: return {"x1", PokerGameSpeed::SPEED2};
    }
}

} // namespace

PokerRoomHud::PokerRoomHud(BaseScreen& owner)
    : BaseScreenLayer(owner), _UIHelper(create<UIHelper>()), _captions(modeCaptions()) {}

void PokerRoomHud::dispose() {
    // Outside a cash game the selector is nobody's child.
    if (_houseSelector)
        _houseSelector->dispose();
    _UIHelper->dispose();
    BaseScreenLayer::dispose();
}

PokerRoomMenu& PokerRoomHud::pokerRoomMenu() const {
    return require(_menu);
}

HouseSelector& PokerRoomHud::getHouseSelector() const {
    return require(_houseSelector);
}

void PokerRoomHud::draw() {
    // The owner may be gone; then only the log line is written.
    if (const auto owner = getOwner())
        owner->layoutManager.update();
    Logger::log(Logger::CHECKPOINT_LOG, this, "layout manager is updated");
}

// Building

void PokerRoomHud::init(const Setup& setup) {
    // The tabs come first, because this call makes `_lastHandButton`, which the next line and
    // `lockLastHandButton` use.
    createSheetTabs();
    dispatchWhenTouched(*_lastHandButton, PokerRoomScreen::LASTHAND_TAP);
    createPokerSpeedButton(setup.speed);
    setDiamondIndicator(setup.diamonds);
    createShowHideCards();
    lockLastHandButton();
    createPeekButton(setup.offersPeeks);
    createMenu();
    requestGate(Tags::MENU, _menu);
    createBottomBar();
    // Made for every kind of game, since `setPokerControllersVisible` uses it without asking for
    // the kind. Only a cash game puts it on the layer.
    createHouseSelector();
    if (setup.isCashGame)
        addChild(_houseSelector);
}

void PokerRoomHud::createSheetTabs() {
    const auto handInfo = createTab("Poker_IF_but_hands", HAND_INFO_TAB_Y);
    dispatchWhenTouched(*handInfo, PokerRoomScreen::HANDINFO_TAP);
    requestGate(Tags::HAND_INFO, handInfo);

    const auto overview = createTab("Poker_IF_but_overview", OVERVIEW_TAB_Y);
    dispatchWhenTouched(*overview, PokerRoomScreen::OVERVIEW_TAP);
    requestGate(Tags::OVERVIEW, overview);

    _lastHandButton = createTab("Last-hand", LAST_HAND_TAB_Y);
}

Ptr<DisplayObject> PokerRoomHud::createTab(std::string_view texture, double y) {
    const auto tab = addChild(_UIHelper->createImage(texture));
    tab->setScale(scaled(1));
    // The width is read after the scaling, so the tab ends at the right edge of the stage: a tab
    // drawn 80 wide on a stage of 1200 stands at 1120.
    tab->setPosition(stageSize().width - tab->width(), scaled(y));
    return tab;
}

void PokerRoomHud::lockLastHandButton() {
    // The tab stays dimmed and deaf to touches until `enableLastHandbutton`.
    setUnlocked(_lastHandButton, false);
    requestGate(Tags::LAST_HAND, _lastHandButton);
}

void PokerRoomHud::createPeekButton(bool isVisible) {
    _peekButton = addChild(_UIHelper->createImage("button_peek01"));
    _peekButton->setScale(scaled(1));
    // With a scaling of 1.5 this is -15, 90, so the image begins to the left of the layer's edge.
    _peekButton->setPosition(PEEK_BUTTON_POSITION * scaled(1));
    _peekButton->setVisible(isVisible);
    dispatchWhenTouched(*_peekButton, PokerRoomScreen::CONSUMEDIAMOND_TAP);
    requestGate(Tags::CONSUME_DIAMOND, _peekButton);
}

void PokerRoomHud::createPokerSpeedButton(PokerGameSpeed speed) {
    _speedButton = add<Button>();
    _speedButton->setName(SPEED_BUTTON_NAME);
    // The rectangle is the part that stretches, 12 by 12 units from 8, 8. The frame around it
    // keeps its thickness when the button gets its size.
    _speedButton->setDefaultSkin(
        create<Scale9Image>(_UIHelper->createTexture("IF_playerinfo_dialog_outline02"), Rect{8, 8, 12, 12}));
    _speedButton->setLabelFormat(
        {.font = std::string(Theme::font()), .size = 24, .color = Theme::LIGHT_YELLOW, .bold = true});
    _speedButton->setSize(SPEED_BUTTON_SIZE.width, SPEED_BUTTON_SIZE.height);
    _speedButton->setScale(scaled(1));
    _speedButton->setPosition(scaled(SPEED_BUTTON_MARGIN),
                              stageSize().height - scaled(SPEED_BUTTON_SIZE.height + SPEED_BUTTON_MARGIN));
    // A tap only asks for the next speed. `_speed` and the label stay as they are until
    // `updateGameSpeed` is called, so the button does not show a speed that was not put in force.
    _speedButton->addEventListener(Events::TRIGGERED, this, [this] {
        sendNotification(NotificationList::OPTION_CHANGED,
                         create<GameSpeedOptionParamVO>(OptionTypes::GAME_SPEED, settingOf(_speed).next));
    });
    // Comes after the button is made, because the label is written only if there is a button.
    updateGameSpeed(speed);
}

void PokerRoomHud::createShowHideCards() {
    _showHideCards = add<ShowHideCards>();
    _showHideCards->addEventListener(ShowHideCards::ANSWERED, this, [this](Event& event) {
        dispatchOnOwner(PokerRoomScreen::SHOW_HIDE_CARDS_ANSWER, event.data.as<bool>());
    });
    // The bounds of the last button give the extent of the whole group in its own units: the right
    // edge serves as its width and the bottom as its height. If the bottom is at 60, the group
    // goes to 460 - 60 = 400 design units, so that it ends at 460.
    const Rect lastButton = _showHideCards->hideButton->bounds();
    centerOnStage(*_showHideCards, lastButton.right());
    _showHideCards->setY(scaled(SHOW_HIDE_BOTTOM - lastButton.bottom()));
    _showHideCards->setVisible(false);
}

void PokerRoomHud::createMenu() {
    _menu = add<PokerRoomMenu>(require(getOwner()));
    _menu->setScale(scaled(1));
    _menu->setX(scaled(-PokerRoomMenu::OVERHANG));
}

void PokerRoomHud::createBottomBar() {
    const auto bar = add<Sprite>();
    createButtonRow(*bar);
    createBetControl(*bar);
    // The row stands at the origin of the bar, so the right edge of the last button is also the
    // width of the buttons in the bar. The bet control is left out of the centering. The row has
    // to be made before this line.
    centerOnStage(*bar, _betButton->bounds().right());
    bar->setY(stageSize().height - scaled(BAR_HEIGHT));
}

void PokerRoomHud::createButtonRow(Sprite& bar) {
    _buttonRow = bar.add<Sprite>();
    // Each button starts at the right edge of the one before it plus a small gap, so the row
    // follows the widths of the skins.
    const auto fold = createControlButton(actionCaption(DecisionType::FOLD), "IF_poker_button01", {0, 0});
    const auto foldAndSkip =
        createControlButton(caption("pokerTermFoldandskip"), "IF_poker_button02", {fold->bounds().right() + 4, 0});
    _callButton = createControlButton({}, "IF_poker_button03", {foldAndSkip->bounds().right() + 6, 0});
    _betButton = createControlButton({}, "IF_poker_button04", {_callButton->bounds().right() + 5, 0});
    // The shade added last is the rearmost child, and the bet button was the last one made. A
    // further control button made before this line would put its own shade here, and `showOffer`
    // would then hide the wrong one.
    _betButtonShade = _buttonRow->children().front();
    // Unseen: the controls stay hidden until the first turn names them.
    setMode(*_callButton, DecisionType::CALL);
    setMode(*_betButton, DecisionType::BET);

    fold->addEventListener(Events::TRIGGERED, this, [this] { dispatchOnOwner(PokerRoomScreen::FOLD_TAP); });
    foldAndSkip->addEventListener(Events::TRIGGERED, this,
                                  [this] { dispatchOnOwner(PokerRoomScreen::FOLD_AND_SKIP_TAP); });
    _callButton->addEventListener(Events::TRIGGERED, this, [this] { handleCallTap(); });
    _betButton->addEventListener(Events::TRIGGERED, this, [this] { handleBetTap(); });

    requestGate(Tags::FOLD, fold);
    requestGate(Tags::FOLD_SKIP, foldAndSkip);
    requestGate(Tags::CALL, _callButton);
    requestGate(Tags::RAISE, _betButton);
}

void PokerRoomHud::createBetControl(Sprite& bar) {
    // Beneath the buttons, which its shadow would darken.
    _betControl = create<BetControl>();
    bar.addChildAt(_betControl, 0);
    _betControl->setPosition(BET_CONTROL_POSITION);
    _betControl->addEventListener(Events::CHANGE, this, [this] { updateBetButton(); });
    requestGate(Tags::BET_SCROLLER, _betControl);
}

Ptr<ControlButton> PokerRoomHud::createControlButton(std::string text, std::string_view skin, Point position) {
    auto button = _buttonRow->add<ControlButton>(_UIHelper->createImage(skin), std::move(text));
    button->setPosition(position);
    addControlShade(*_buttonRow, *button);
    return button;
}

void PokerRoomHud::createHouseSelector() {
    _houseSelector = create<HouseSelector>();
    _houseSelector->setScale(scaled(1));
    // Placed by the fixed container width and not by its present one, so houses set later do not
    // shift it.
    _houseSelector->setPosition(stageSize().width - scaled(HouseSelector::containerWidth),
                                stageSize().height - scaled(HOUSE_SELECTOR_RISE));
    _houseSelector->addEventListener(HouseSelector::SELECTION_CHANGED, this, [this] { handleHouseSelection(); });
    requestGate(Tags::HOUSE_SELECTOR, _houseSelector);
}

void PokerRoomHud::dispatchWhenTouched(DisplayObject& tab, std::string_view type) {
    // Images have no tap event of their own, so the end of a touch stands for one; the other
    // phases are ignored, and a press gives a single event. `type` is a view and has to outlive
    // the listener, as the screen's constants do.
    tab.addEventListener(Events::TOUCH, this, [this, type](Event& event) {
        if (event.data.as<Touch>().phase == TouchPhase::ENDED)
            dispatchOnOwner(type);
    });
}

void PokerRoomHud::requestGate(std::string_view tag, const Ptr<DisplayObject>& control) {
    // The tag becomes the control's name and also goes out with the request, so both ways lead to
    // the same control. The control must exist by now.
    control->setName(tag);
    dispatchOnOwner(TriggererEvent::TRIGGERER_CONTROL_REQUESTED, TriggererRequestParams{std::string(tag), control});
}

// The user's turn

void PokerRoomHud::setPokerControllersVisible(bool show, bool facesBigRaise) {
    // Considered only when a turn starts. The hint itself comes later and then checks whether the
    // buttons are still shown.
    if (show)
        considerPeekHint(facesBigRaise);
    // The banner and the controls take turns: it is hidden while they show and comes back when
    // they go.
    sendNotification(show ? NotificationList::HIDE_AD : NotificationList::SHOW_AD, AdList::BANNNER_DURING_POKER);
    require(_buttonRow).setVisible(show);
    _betControl->setVisible(show);
    _houseSelector->setVisible(show);
}

void PokerRoomHud::showOffer(const UserActionDataVO& offer) {
    // Stored first, because `setBetConstraints` reads it, and so does `updateBetButton` when the
    // bet control reports a change.
    _offer = offer;
    setMode(require(_callButton), offer.callWord);
    setMode(*_betButton, offer.betWord);
    // Where no bet is possible the bar offers none, so that the call is the one way to stay in.
    for (const auto& control : std::initializer_list<Ptr<DisplayObject>>{_betButton, _betButtonShade, _betControl})
        control->setVisible(offer.canBet());
    // Houses that are already chosen count toward the new offer as well.
    setBetConstraints(_houseSelector ? _houseSelector->getTotalSelectedValue() : 0);
}

void PokerRoomHud::setBetConstraints(Chips houses) {
    // The houses raise both ends alike: an offer from 20 to 500 with houses worth 200 gives a
    // range from 220 to 700.
    if (_betControl)
        _betControl->setRange(_offer.smallestBet + houses, _offer.largestBet + houses);
}

void PokerRoomHud::setMode(ControlButton& button, DecisionType mode) const {
    button.setMode(mode, _captions.at(mode));
}

void PokerRoomHud::updateBetButton() {
    // At the top of the range the word becomes all-in; below it the word of the offer returns. The
    // mode set here also decides which event `handleBetTap` sends.
    setMode(*_betButton, _betControl->isAtMaximum() ? DecisionType::ALL_IN : _offer.betWord);
}

void PokerRoomHud::handleCallTap() const {
    // The button's mode is the one record of what a tap means. Modes other than CHECK, ALL_IN
    // among them, go out as a call.
    const bool isCheck = _callButton->mode() == DecisionType::CHECK;
    dispatchOnOwner(isCheck ? PokerRoomScreen::CHECK_TAP : PokerRoomScreen::CALL_TAP);
}

void PokerRoomHud::handleBetTap() const {
    // Only RAISE goes out as a raise. A bet at the maximum, whose mode is ALL_IN, leaves as
    // BET_TAP with the full amount.
    const bool isRaise = _betButton->mode() == DecisionType::RAISE;
    dispatchOnOwner(isRaise ? PokerRoomScreen::RAISE_TAP : PokerRoomScreen::BET_TAP, _betControl->amount());
}

void PokerRoomHud::handleHouseSelection() {
    setBetConstraints(_houseSelector->getTotalSelectedValue());
}

void PokerRoomHud::askShowHideCards() {
    if (_showHideCards)
        _showHideCards->setVisible(true);
}

// The other controls

void PokerRoomHud::closeMenuPopup() {
    if (_menu)
        _menu->close();
}

void PokerRoomHud::updateGameSpeed(PokerGameSpeed speed) {
    // Kept even without a button, because the next tap works out its request from it.
    _speed = speed;
    if (_speedButton)
        _speedButton->setLabel(std::string(settingOf(speed).label));
}

void PokerRoomHud::enableLastHandbutton() {
    setUnlocked(_lastHandButton, true);
}

void PokerRoomHud::setDiamondIndicator(int total) {
    // The first call makes the box and later ones update it, so `init` and later totals can use
    // the same method.
    if (_diamondBox)
        _diamondBox->setTotal(total);
    else
        _diamondBox = add<DiamondBox>(total);
}

void PokerRoomHud::setUserHouses(const HouseList& houses) {
    getHouseSelector().setHouses(houses);
    // The owner's layout is updated once the selector has its new houses.
    draw();
}

void PokerRoomHud::lockConsumeButton() {
    setUnlocked(_peekButton, false);
}

void PokerRoomHud::unlockConsumeButton() {
    setUnlocked(_peekButton, true);
}

void PokerRoomHud::considerPeekHint(bool facesBigRaise) {
    Random& random = Runtime::instance().random();
    // One big raise in four leads to a hint. Without a big raise the test stops early and no
    // random number is drawn.
    if (!facesBigRaise || random.below(4) != 0)
        return;
    // The delay is 2 plus 0 to 4, so from 2 to 6 on the poker clock.
    PokerJuggler::instance().delayCall(this, 2 + random.below(5), [this] { bringAttentionToTheAllSeeingEye(); });
}

void PokerRoomHud::bringAttentionToTheAllSeeingEye() {
    // The turn may have ended or the layer may be gone when the delay is over. A hidden button row
    // means that the user is no longer asked to act.
    if (isDisposed() || !_peekButton || !_buttonRow->isVisible())
        return;
    const double normal = scaled(1);
    const double swollen = scaled(PEEK_PULSE_SCALE);
    auto& clock = PokerJuggler::instance();
    clock.tweenTo(this, _peekButton, 1, {.scaleX = swollen, .scaleY = swollen, .ease = Ease::EASE_OUT});
    // Starts at 0.8, while the swelling still has 0.2 to run, so the pulse turns without a stop.
    // Both targets are absolute: with a scaling of 1.5 the button grows to 1.8 and returns to 1.5,
    // and repeated hints do not add up.
    clock.tweenTo(this, _peekButton, 1, {.scaleX = normal, .scaleY = normal, .delay = 0.8, .ease = Ease::EASE_IN});
}

} // namespace boxcar
