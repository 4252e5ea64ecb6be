/*
 * Builds the poker room and keeps it in step with the engine: notifications drive the scene, and
 * the end of an animation is reported back so that play can go on. The screen is created on
 * registration; `createScene` then fills it, registers the mediators of its parts and starts the
 * game. The hand itself is played by methods in `PokerRoomPlayback.cpp`, which share the scene and
 * bar reached through the accessors here. Closing the room shuts out further notifications and
 * leaves for the upsell screen after a delay.
 */
#include "game/view/med/screen/pokergamescreen/PokerRoomScreenMed.hpp"

#include "game/GameConfig.hpp"
#include "game/NotificationList.hpp"
#include "game/StatusInfo.hpp"
#include "game/analytics/TrackEvent.hpp"
#include "game/currency/CurrencyProxy.hpp"
#include "game/lang/LanguageProxy.hpp"
#include "game/pokergame/PokerGameMessageData.hpp"
#include "game/pokergame/PokerGameProxy.hpp"
#include "game/pokergame/ai/DealerActionDataVO.hpp"
#include "game/pokergame/ai/DecisionDataVO.hpp"
#include "game/pokergame/ai/PokerRoundCompleteDataVO.hpp"
#include "game/pokergame/ai/PokerRoundDataVO.hpp"
#include "game/pokergame/ai/PokerTableStateDataVO.hpp"
#include "game/sound/PlayEffect.hpp"
#include "game/sound/SoundNames.hpp"
#include "game/util/PokerJuggler.hpp"
#include "game/view/med/StopTutorialButtonMed.hpp"
#include "game/view/med/TriggererControlMed.hpp"
#include "game/view/med/screen/pokergamescreen/PokerCardMed.hpp"
#include "game/view/med/screen/pokergamescreen/PokerPlayerMed.hpp"
#include "game/view/med/screen/pokergamescreen/PokerRoomHudMed.hpp"
#include "game/view/med/screen/pokergamescreen/PokerStateParamVO.hpp"
#include "game/view/ui/screen/roompoker/PokerRoomHud.hpp"
#include "game/view/ui/screen/roompoker/PokerRoomScene.hpp"
#include "game/view/ui/screen/roompoker/PokerRoomScreen.hpp"
#include "game/view/ui/screen/roompoker/element/PokerPlayerState.hpp"
#include "game/view/ui/theme/tutorial/TriggererEvent.hpp"
#include "lang/LanguageManager.hpp"
#include "platform/mvc/Facade.hpp"
#include "platform/text/Unicode.hpp"
#include "poker/PokerModel.hpp"

namespace boxcar {

namespace {

using namespace NotificationList;

constexpr int MUSIC_START_MS = 55;
/// Time to read the game's closing message.
constexpr double LEAVE_DELAY_MS = 6000;

/// Says how large the field is, if it fills more than one table.
std::string fieldMessage(const poker::PokerModel& engine) {
    const auto count = [](std::string_view key, int players) {
        return toUpperCase(translate(key, {{"playerAmount", std::to_string(players)}}));
    };
    const int total = engine.totalPlayersAtStart(), left = engine.currentAmountOfPlayers();
    // An empty result makes `showStartMessage` show nothing, so a single table starts without a
    // message.
    if (total <= GameConfig::TOURNAMENT_TABLE_SEAT_AMOUNT)
        return {};
    // If 90 players started and 90 are left, only the first line appears; with 60 left, a second
    // line gives the 60.
    return count("playersAmountTournament", total) + (left == total ? "" : "\n" + count("playersLeft", left));
}

// The engine waits for the table, so this has to follow an animation the game depends on, or the
// next player is not asked.
void reportNextPlayer() {
    sendNotification(REPORT_VIEW_FINISH, poker::ViewReport::NEXT_PLAYER);
}

} // namespace

PokerRoomScreenMed::PokerRoomScreenMed() : BaseScreenMed(NAME) {
    using N = const Notification&;
    handle(ROUND_STARTED, [this](N note) { startHand(note.body.as<PokerRoundDataVO>()); });
    handle(PLAYER_MADE_DECISION, [this](N note) { showDecision(note.body.as<DecisionDataVO>()); });
    handle(DEALER_MADE_ACTION, [this](N note) { dealStreet(note.body.as<DealerActionDataVO>()); });
    // Stays set for the rest of the hand; `startHand` clears it.
    handle(FOLD_AND_SKIP, [this] { scene().setRoundSkipped(true); });
    handle(INIT_POKER_TABLE_FROM_SAVE, [this](N note) { restoreHand(note.body.as<PokerTableStateDataVO>()); });
    // The body is taken as a shared pointer and not as a reference, so the result can be kept
    // after the notification is gone. The same holds for `ADD_NEXT_OPPONENT`.
    handle(ROUND_COMPLETED, [this](N note) { showResult(note.body.shared<PokerRoundCompleteDataVO>()); });
    handle(TUTORIAL_FINISHED, [this] { joinAllChips(); });
    handle(ADD_NEXT_OPPONENT, [this](N note) { addNextOpponent(note.body.shared<PlayerDataVO>()); });
    handle(CLOSE_POKER_SCREEN, [this] { closeRoom(); });
    handleTableRequests();
    handlePeekRequests();
}

void PokerRoomScreenMed::handleTableRequests() {
    using N = const Notification&;
    // The notification must carry a player; only that player's seat is used.
    handle(SHOW_POKER_STATE, [this](N note) {
        scene().seats().toggleVisiblePlayerState(require(note.body.as<PokerStateParamVO>().playerData).seat);
    });
    handle(SHOW_ACTIVE_PLAYER, [this](N note) { scene().seats().showActivePlayer(note.body.as<int>()); });
    handle(HIDE_ACTIVE_PLAYER, [this] { scene().seats().hideActivePlayer(); });

    // `mood` is copied into each handler, which outlives the loop. These moods play on the user's
    // seat, whereas `DEBUG_POKER_STATE` plays on seat 0.
    for (const auto& [name, mood] : PokerPlayerMed::DEBUG_MOODS)
        handle(name, [this, mood = mood] { scene().seats().animatePlayerMood(mood, game().getUserSeat()); });
    handle(DEBUG_POKER_STATE,
           [this](N note) { scene().seats().animatePlayerMood(note.body.as<PokerPlayerStates>(), 0); });
}

// While the eyes are offered the whole bar is hidden, and `REVEAL_POKER_SCREEN_HUD` brings it
// back. A new hand does so too, through `startHand`.
void PokerRoomScreenMed::handlePeekRequests() {
    using N = const Notification&;
    handle(REVEAL_POKER_SCREEN_HUD, [this] { unlockRoomHud(); });
    handle(SHOW_ALL_AVAILABLE_PEEK_EYES, [this] { lockRoomHud(); });
    handle(LOCK_CONSUME_BUTTON, [this] { hud().lockConsumeButton(); });
    handle(OPEN_PEEK_EYE_ON_SEAT, [this](N note) {
        auto& eyes = scene().peekEyes();
        eyes.showPeekEye(note.body.as<int>());
        // The total is read afresh on opening; while the eye is open, `DIAMOND_VALUE_CHANGED`
        // keeps it current.
        eyes.setDiamondIndicator(proxy<CurrencyProxy>().getTotalDiamond());
        eyes.showCancelPeek();
    });
    handle(CLOSE_PEEK_EYES_EXCEPT_THIS, [this](N note) { scene().peekEyes().closeOtherPeekEyes(note.body.as<int>()); });
    // Unlike `CLOSE_PEEK_EYES_EXCEPT_THIS`, this ends the choice altogether, so the cancel button
    // goes as well.
    handle(CLOSE_ALL_PEEK_EYES, [this] {
        scene().peekEyes().closeAllPeekEyes();
        scene().peekEyes().removeDiamondCancelButton();
    });
    // `PokerRoomHudMed` hears the same notification for the indicator on the bar; this one serves
    // only the peek eyes.
    handle(DIAMOND_VALUE_CHANGED,
           [this] { scene().peekEyes().updateDiamondIndicator(proxy<CurrencyProxy>().getTotalDiamond()); });
}

void PokerRoomScreenMed::onRegister() {
    setViewComponent(create<PokerRoomScreen>());
}

// Once `closeRoom` has set the flag, notifications no longer reach the handlers of this mediator,
// so nothing restarts play behind the closing message. The delayed departure is not a notification
// and still runs. `PokerRoomHudMed` has its own handlers and is not held back by this.
void PokerRoomScreenMed::handleNotification(const Notification& notification) {
    if (!busyLeaving)
        BaseScreenMed::handleNotification(notification);
}

PokerGameProxy& PokerRoomScreenMed::game() {
    return proxy<PokerGameProxy>();
}

// Usable only after `onRegister` has set the screen as view component; `scene` and `hud` build on
// it.
PokerRoomScreen& PokerRoomScreenMed::pokerScreen() const {
    return screen<PokerRoomScreen>();
}

PokerRoomScene& PokerRoomScreenMed::scene() const {
    return pokerScreen().roomScene();
}

PokerRoomHud& PokerRoomScreenMed::hud() const {
    return pokerScreen().roomHud();
}

// The call is registered with `this` as its owner. The handle is returned for callers that may
// have to cancel, as `leaveRoomAfterTimeOut` does; others, such as `showBet`, ignore it.
Ptr<DelayedCall> PokerRoomScreenMed::afterMS(double milliseconds, std::function<void()> step) {
    return PokerJuggler::instance().delayedCallInMS(this, std::move(step), milliseconds);
}

void PokerRoomScreenMed::lockRoomHud() {
    hud().setVisible(false);
}

void PokerRoomScreenMed::unlockRoomHud() {
    hud().setVisible(true);
}

// The order matters: `init` comes before the use of `hud` and `scene`, and `PokerRoomHudMed` is
// registered before `startPoker`, which sends the start message and the greeting that only that
// mediator puts on the screen.
void PokerRoomScreenMed::createScene() {
    // The control bar asks for its gates while it is built.
    listenToScreen();
    pokerScreen().init(PokerRoomHudMed::currentSetup());
    registerRelatedMediator(create<PokerRoomHudMed>(share(&hud())));
    // The event's data is passed on unchanged for the cancellation, and the diamond indicator is
    // taken away at once.
    scene().addEventListener(PeekEyes::CANCEL_PEEK_EYE, this, [this](Event& event) {
        sendNotification(CANCEL_DIAMOND_CONSUME, event.data);
        scene().peekEyes().hideDiamondIndicator();
    });

    registerRelatedMediator(create<StopTutorialButtonMed>());

    startPoker();
    sendNotification(START_BACKGROUND_MUSIC,
                     SoundManagerDataVO{.soundName = SoundNames::POKER_BACKGROUND, .delay = MUSIC_START_MS});
}

void PokerRoomScreenMed::listenToScreen() {
    const auto on = [this](std::string_view event, auto listener) {
        pokerScreen().addEventListener(event, this, std::move(listener));
    };
    // Each requested control gets its own mediator, known by its tag. A request without a control
    // is ignored.
    on(TriggererEvent::TRIGGERER_CONTROL_REQUESTED, [this](Event& event) {
        if (const auto& [tag, control] = event.data.as<TriggererRequestParams>(); control)
            registerRelatedMediator(create<TriggererControlMed>(tag, control));
    });
    on(PokerRoomScreen::LASTHAND_TAP, [] { sendNotification(SHOW_LAST_HAND); });
    on(PokerRoomScreen::CONSUMEDIAMOND_TAP, [] { sendNotification(CALCULATE_DIAMOND_AMOUND_TO_OPEN_CARD); });
    on(PokerRoomScreen::DEALER_SEND_CARD, [](Event& event) {
        sendNotification(DEALER_SENDING_CARD, event.data);
        playEffect(SoundNames::DEAL);
    });
    // The players' cards and the dealer's cards both hold up the engine, so the end of either
    // animation reports the same thing.
    on(PokerRoomScreen::CARDS_DEAL_ANIMATION_COMPLETED, reportNextPlayer);
    on(PokerRoomScreen::DEALER_FLOP_COMPLETE, reportNextPlayer);
    // The payout waits for the chips to be joined, and newcomers are seated only once the table
    // has been cleaned.
    on(PokerRoomScreen::ALL_CHIPS_JOINED, [this] { payOut(); });
    on(PokerRoomScreen::TABLE_CLEANED, [this] { seatNewcomers(); });
}

void PokerRoomScreenMed::startPoker() {
    // Figures, card slots and key stacks must be in place before the room is announced as ready,
    // because the notifications that follow address them.
    initializeSaloon();
    sendNotification(POKER_ROOM_SCREEN_READY);

    // A lesson starts its game itself, once it has been chosen.
    if (!game().isLessonDeciding())
        sendNotification(START_POKER_GAME, PokerGameMessageData{.message = fieldMessage(game().getPokerModel())});

    // The greeting is a language key, translated by `showGameMessage`. It follows the start
    // message and, unlike that one, can be clicked away.
    if (const auto& greeting = require(game().getPokerGameData()).initialMessage; !greeting.empty())
        sendNotification(SHOW_POKER_GAME_MESSAGE,
                         PokerGameMessageData{.message = greeting,
                                              .color = std::string(PokerGameMessageData::GREEN),
                                              .clickToRemove = true});
}

void PokerRoomScreenMed::initializeSaloon() {
    const auto& setup = require(game().getPokerGameData());
    scene().init(setup.roomData, setup.tableData, setup.cityId, setup.type == PokerGameTypes::TOURNAMENT);
    // The room offers no change of language while it is open.
    scene().seats().setLanguageName(proxy<LanguageProxy>().getCurrentLanguageName());

    // A game must have a dealer; the seat number also addresses the board cards.
    const int dealerSeat = require(setup.dealer).seat;
    scene().seats().addDealer(addFigure(setup.dealer), dealerSeat);
    // The board's slots all belong to the dealer's seat and differ only in their order, counted
    // from 0: the fourth board card is order 3. `setDealerCards` finds them by the same pair.
    for (int order = 0; order < PokerCardMed::BOARD_SIZE; ++order)
        scene().cards().addDealerCard(addCardSlot(dealerSeat, order));

    // An empty seat gets its card slots too, so only the figure depends on a player being there.
    // Key stacks exist in cash games alone, which is why `updateTableKeys` returns early for other
    // types.
    for (int seat = 0; seat < setup.playerSeatAmount; ++seat) {
        if (const auto player = game().getPlayerFromSeat(seat))
            addPokerPlayerView(player);
        if (setup.type == PokerGameTypes::CASH_GAME)
            scene().seats().addHouseKeyStacks(seat);
        scene().cards().addPlayerCards(
            {addCardSlot(seat, PokerCardMed::FIRST_CARD), addCardSlot(seat, PokerCardMed::SECOND_CARD)}, seat);
    }
}

// The mediator is registered before `init`, and the view is taken from it only after that.
Ptr<PokerPlayer> PokerRoomScreenMed::addFigure(const Ptr<const PlayerDataVO>& player) {
    const auto playerMed = create<PokerPlayerMed>(player);
    registerRelatedMediator(playerMed);
    playerMed->init();
    return playerMed->playerView();
}

// The slot starts without a card. `SHOW_POKER_CARD` and `CLOSE_POKER_CARD` address it later by
// seat and order.
Ptr<PokerCard> PokerRoomScreenMed::addCardSlot(int seat, int order) {
    const auto slot = create<PokerCardMed>(std::nullopt, seat, order);
    registerRelatedMediator(slot);
    return slot->cardDisplay();
}

void PokerRoomScreenMed::addPokerPlayerView(const Ptr<const PlayerDataVO>& player) {
    scene().addPokerPlayer(addFigure(player), player->seat,
                           PokerPlayerState::offsetAt(game().getPokerGameData().get(), player->seat));
}

void PokerRoomScreenMed::closeRoom() {
    // Set before the wait begins, so that the table stands still during all of the 6000 ms.
    busyLeaving = true;
    _leaveRoomAfterTimeOutDelayedRef = afterMS(LEAVE_DELAY_MS, [this] { leaveRoomAfterTimeOut(); });
}

void PokerRoomScreenMed::leaveRoomAfterTimeOut() {
    // The member is emptied before the call is cancelled, so a departure ahead of time does not
    // happen a second time when the delay runs out, and no stale handle is left.
    if (const auto pending = std::exchange(_leaveRoomAfterTimeOutDelayedRef, nullptr))
        pending->cancel();
    sendNotification(CLEAR_BACKGROUND_MUSIC);
    sendNotification(POKER_ROOM_EXIT);
    // Has to be in place before `CHANGE_SCREEN`: after the upsell screen the player goes to the
    // main menu, not back to the finished table.
    StatusInfo::instance().OPEN_AFTER_UPSELL = ScreenNames::MAIN_MENU;
    sendNotification(CHANGE_SCREEN, ScreenNames::UPSELL, "PokerRoomScreenMed.leaveRoomAfterTimeOut");
    trackEvent("Upsell:Show:TutorialEnd");
}

} // namespace boxcar
