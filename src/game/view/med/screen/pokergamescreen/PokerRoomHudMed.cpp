/*
 * Links the room's control bar to the poker engine through notifications and screen events. A
 * request from the engine is stored and brings up the action controls; a tap on one of them ends
 * in a single notification carrying the decision, after which the controls disappear again. Menu
 * taps close the menu and ask for a popup, a confirmation or another screen. The constructor
 * subscribes to notifications, while taps are only heard once `onRegister` has run. Call and offer
 * both read the stored request, so it must be set before the controls are shown.
 */
#include "game/view/med/screen/pokergamescreen/PokerRoomHudMed.hpp"

#include "game/NotificationList.hpp"
#include "game/StatusInfo.hpp"
#include "game/analytics/TrackEvent.hpp"
#include "game/currency/CurrencyProxy.hpp"
#include "game/lang/LanguageProxy.hpp"
#include "game/options/OptionsProxy.hpp"
#include "game/pokergame/PokerGameMessageData.hpp"
#include "game/pokergame/PokerGameProxy.hpp"
#include "game/pokergame/ProcessUserActionParamVO.hpp"
#include "game/pokergame/ai/PokerTableStateDataVO.hpp"
#include "game/screen/ScreenNames.hpp"
#include "game/sound/PlayEffect.hpp"
#include "game/view/ui/screen/interactive/ConfirmParamVO.hpp"
#include "game/view/ui/screen/roompoker/PokerRoomHud.hpp"
#include "game/view/ui/screen/roompoker/PokerRoomMenu.hpp"
#include "game/view/ui/screen/roompoker/PokerRoomScreen.hpp"
#include "game/view/ui/screen/roompoker/element/HouseSelector.hpp"
#include "game/view/ui/screen/roompoker/element/PokerGameEndMessage.hpp"
#include "lang/LanguageManager.hpp"
#include "log/Logger.hpp"
#include "platform/text/Unicode.hpp"
#include "poker/PokerView.hpp"
#include "utils/ClassRegistration.hpp"

namespace boxcar {

using namespace NotificationList;

namespace {

struct MessageColors {
    Color text;
    Color glow;
};

constexpr MessageColors GOOD_NEWS{0xA6E18B, 0x325C2A};
constexpr MessageColors BAD_NEWS{0xE99E77, 0x542E19};

PokerGameProxy& pokerGame() {
    return proxy<PokerGameProxy>();
}

} // namespace

// `hud` is moved into `_hud`, so the handlers have to go through the member and not the parameter.
PokerRoomHudMed::PokerRoomHudMed(Ptr<PokerRoomHud> hud) : Mediator(NAME), _hud(std::move(hud)) {
    handle(CLOSE_POPUP_WITH_EXCEPTION, [this] { _hud->closeMenuPopup(); });
    // `PokerRoomScreenMed` handles this notification too and plays the deal; here only the bar is
    // prepared. The overview opens again after `ROUND_COMPLETED` has closed it.
    handle(ROUND_STARTED, [this] {
        showUserHouses();
        _isOverviewActive = true;
    });
    handle(ASKED_USER_ACTION, [this](const Notification& note) { askUser(note.body.as<UserActionDataVO>()); });
    handle(ROUND_COMPLETED, [this] {
        _hud->enableLastHandbutton();
        _isOverviewActive = false;
    });
    handle(SHOW_POKER_GAME_MESSAGE,
           [this](const Notification& note) { showGameMessage(note.body.find<PokerGameMessageData>()); });
    handle(POKER_ROOM_EXIT_TO_MAIN_MENU, exitToMainMenu);
    handle(POKER_TROPHIES_FINISHED, closeFinishedGame);
    // A restored table has its cards placed without the deal animation, whose end otherwise
    // reports `NEXT_PLAYER`. The report is therefore sent from here, as `WINNER` if the saved hand
    // was already over.
    handle(INIT_POKER_TABLE_FROM_SAVE, [this](const Notification& note) {
        showUserHouses();
        const bool isFinished = note.body.as<PokerTableStateDataVO>().isRoundFinished;
        sendNotification(REPORT_VIEW_FINISH, isFinished ? poker::ViewReport::WINNER : poker::ViewReport::NEXT_PLAYER);
    });
    handle(START_POKER_GAME,
           [this](const Notification& note) { showStartMessage(note.body.find<PokerGameMessageData>()); });
    handle(DIAMOND_VALUE_CHANGED, [this] { _hud->setDiamondIndicator(proxy<CurrencyProxy>().getTotalDiamond()); });
    handle(ASK_SHOW_HIDE_CARDS, [this] { _hud->askShowHideCards(); });
    handle(GAMESPEED_CHANGED, [this] { _hud->updateGameSpeed(proxy<OptionsProxy>().getGameSpeed()); });
}

// Static because `createScene` needs the result to build the bar, before this mediator exists.
// Without game data the bar is set up as for a game that is not a cash game.
PokerRoomHud::Setup PokerRoomHudMed::currentSetup() {
    const auto game = pokerGame().getPokerGameData();
    return {.speed = proxy<OptionsProxy>().getGameSpeed(),
            .diamonds = proxy<CurrencyProxy>().getTotalDiamond(),
            .isCashGame = game && game->type == PokerGameTypes::CASH_GAME,
            .offersPeeks = pokerGame().isGameFromScenario()};
}

void PokerRoomHudMed::onRegister() {
    ClassRegistration::registerClass(this);
    // The listeners sit on the screen that owns the bar, not on the bar itself. The owner is
    // looked up once and kept in the lambda.
    const auto on = [this, screen = require(_hud).getOwner()](std::string_view type, auto listener) {
        require(screen).addEventListener(type, this, std::move(listener));
    };
    on(PokerRoomScreen::FOLD_TAP, [this] { handleFold(); });
    on(PokerRoomScreen::FOLD_AND_SKIP_TAP, [this] { handleFoldAndSkip(); });
    on(PokerRoomScreen::CALL_TAP, [this] { handleCall(); });
    on(PokerRoomScreen::CHECK_TAP, [this] { handleCall(); });
    // The event carries the full amount of the bet, with the value of selected houses included;
    // `handleBet` takes the two apart.
    on(PokerRoomScreen::RAISE_TAP, [this](Event& event) { handleBet(DecisionType::RAISE, event.data.as<Chips>()); });
    on(PokerRoomScreen::BET_TAP, [this](Event& event) { handleBet(DecisionType::BET, event.data.as<Chips>()); });
    on(PokerRoomScreen::OVERVIEW_TAP, [this] { handleOverview(); });
    on(PokerRoomScreen::HANDINFO_TAP, [] { sendNotification(POKER_ROOM_HAND_INFO_TOGGLE); });
    on(PokerRoomScreen::SHOW_HIDE_CARDS_ANSWER,
       [](Event& event) { pokerGame().showHideCardsResult(event.data.as<bool>()); });
    on(PokerRoomMenu::OPTIONS_TAP, [this] { handleOptions(); });
    on(PokerRoomMenu::UPSELL_TAP, handleUpsell);
    on(PokerRoomMenu::EXIT_TAP, [this] { handleExit(); });
    on(PokerRoomMenu::LEAVE_TABLE_TAP, [this] { handleLeaveTable(); });
    on(PokerRoomMenu::INSTRUCTIONS, [] { sendNotification(OPEN_INSTRUCTIONS_POPUP_REQUEST); });
    // The controls stay hidden until the first `ASKED_USER_ACTION`. Hiding does not touch
    // `_userDecision`, which holds no request yet.
    changePokerControllerState(false);
}

// The user's turn

void PokerRoomHudMed::askUser(const UserActionDataVO& request) {
    // Copied first: `changePokerControllerState` shows the offer from it, and `handleCall` reads
    // it when the tap comes later.
    _userDecision = request;
    if (require(pokerGame().getPokerGameData()).type == PokerGameTypes::CASH_GAME)
        _hud->getHouseSelector().resetNotBettedHouses();
    changePokerControllerState(true);
}

void PokerRoomHudMed::changePokerControllerState(bool show) {
    if (show)
        sendNotification(REMOVE_CURRENT_AD);
    const auto& game = pokerGame();
    // The second flag is true only while showing and only if the raised bet is above the relevant
    // one: 200 against 100 gives true, 100 against 100 false. When hiding, the bets are not even
    // asked for.
    _hud->setPokerControllersVisible(show, show && game.getCurrentGameRaisedBet() > game.getCurrentGameRelevantBet());
    if (show)
        _hud->showOffer(_userDecision);
}

void PokerRoomHudMed::handleFold() {
    act(DecisionType::FOLD, 0);
}

// The scene keeps skipping until `startHand` resets it for the next hand.
void PokerRoomHudMed::handleFoldAndSkip() {
    // First, so that the fold itself is already played without delay.
    sendNotification(FOLD_AND_SKIP);
    handleFold();
}

/// A check too: the engine records a call of nothing as one.
void PokerRoomHudMed::handleCall() {
    act(DecisionType::CALL, _userDecision.chipsRequired);
}

// Splits the bet into chips and houses. With an amount of 500 and selected houses worth 200, 300
// go as chips and the houses with their 200 as the house bet. `showBet` adds the two again for the
// seat, so their sum must stay equal to `amount`.
void PokerRoomHudMed::handleBet(DecisionType action, Chips amount) {
    HouseSelector& houses = _hud->getHouseSelector();
    const Chips houseValue = houses.getTotalSelectedValue();
    act(action, amount - houseValue, {houses.getSelectedHousesAsArray(), houseValue});
}

// Fold, call and bet all end here, so the user's seat is filled in and the controls are hidden in
// one place. Without a house bet the default, empty one is sent.
void PokerRoomHudMed::act(DecisionType action, Chips chipAmount, HouseBetDataVO houseBet) {
    sendNotification(PROCESS_USER_ACTION,
                     ProcessUserActionParamVO{action, chipAmount, pokerGame().getUserSeat(), std::move(houseBet)});
    changePokerControllerState(false);
}

// The sheets and the room menu

void PokerRoomHudMed::handleOverview() const {
    // Taps between `ROUND_COMPLETED` and the next `ROUND_STARTED` are dropped without a reaction.
    if (_isOverviewActive)
        sendNotification(POKER_ROOM_OVERVIEW_TOGGLE);
}

void PokerRoomHudMed::handleOptions() {
    _hud->closeMenuPopup();
    sendNotification(INITIALIZE_OPTIONS_POPUP);
}

void PokerRoomHudMed::handleUpsell() {
    sendNotification(FINISH_TUTORIAL);
    // Set before the screen changes, so that the upsell screen leads back to this room.
    // `leaveRoomAfterTimeOut` sets the same field to the main menu.
    StatusInfo::instance().OPEN_AFTER_UPSELL = ScreenNames::POKER_ROOM;
    sendNotification(CHANGE_SCREEN, ScreenNames::UPSELL, "PokerRoomHudMed; handleUpsellTap");
    trackEvent("Upsell:Show:PokerRoomMenu");
}

void PokerRoomHudMed::handleExit() {
    closeMenuWithClick();
    // Goes through the notification instead of calling `exitToMainMenu` directly, so that the menu
    // entry takes the same path as any other sender.
    sendNotification(POKER_ROOM_EXIT_TO_MAIN_MENU);
}

void PokerRoomHudMed::handleLeaveTable() {
    closeMenuWithClick();
    // Nothing is given up yet: `LEAVE_TABLE_NOW` travels along as the approval's notification and
    // is left to the confirmation to send.
    sendNotification(INTERACTIVE_CONFIRM, ConfirmParamVO{.title = toUpperCase(translate("leavetable")),
                                                         .context = translate("giveupNotify"),
                                                         .onApprove = Notification{std::string(LEAVE_TABLE_NOW)}});
}

void PokerRoomHudMed::closeMenuWithClick() {
    playEffect(SoundNames::CLICK);
    _hud->closeMenuPopup();
}

/// The hand in progress is abandoned: the next visit builds a new game.
void PokerRoomHudMed::exitToMainMenu() {
    sendNotification(FINISH_TUTORIAL);
    sendNotification(REMOVE_CURRENT_AD);
    // Saving is requested while the room is still the current screen, ahead of `CHANGE_SCREEN`.
    sendNotification(SAVE_GAME, {}, "PokerRoomHudMed handleNotification");
    sendNotification(CLEAR_BACKGROUND_MUSIC);
    sendNotification(CHANGE_SCREEN, ScreenNames::MAIN_MENU,
                     "PokerRoomHudMed.handleNotification:POKER_ROOM_EXIT_TO_MAIN_MENU");
}

// The course of the game

void PokerRoomHudMed::showUserHouses() {
    // Without a user record the houses on the bar stay as they are.
    if (const auto user = pokerGame().getUserGameData())
        _hud->setUserHouses(user->house);
}

// The text is shown as it comes, since `fieldMessage` has already translated it. An empty one, as
// for a field that fits one table, shows nothing.
void PokerRoomHudMed::showStartMessage(const PokerGameMessageData* data) {
    if (data && !data->message.empty())
        showMessage(data->message, true, false);
}

// Here the message is a language key and is translated before it is shown. Any colour other than
// `GREEN` counts as bad news.
void PokerRoomHudMed::showGameMessage(const PokerGameMessageData* data) {
    if (data && !data->message.empty()) {
        showMessage(translate(data->message), data->color == PokerGameMessageData::GREEN, data->clickToRemove);
        return;
    }
    // Reached with no body or with an empty text. The longer ending of the log line marks the case
    // without a body.
    Logger::log(Logger::WARNING_LOG, this,
                "Logging to intercept Crash#16  message is null (" + proxy<LanguageProxy>().getCurrentLanguageName() +
                    (data ? ") " : ") ,Message object was empty"));
}

void PokerRoomHudMed::showMessage(std::string_view text, bool isGreen, bool clickToRemove) {
    const MessageColors& colors = isGreen ? GOOD_NEWS : BAD_NEWS;
    _hud->add<PokerGameEndMessage>(text, colors.text, colors.glow, clickToRemove);
}

void PokerRoomHudMed::closeFinishedGame() {
    // The end of the trophies alone is not enough; the closing message is requested only if the
    // proxy says the room is ready to be left.
    if (pokerGame().takeReadyToLeaveRoom())
        sendNotification(SHOW_POKER_FINISH_MESSAGE);
}

} // namespace boxcar
