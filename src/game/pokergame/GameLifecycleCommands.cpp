/*
 * Takes a poker game from creation to its end. The commands keep no state of their own: they share
 * the current game, its engine and the finish data through `PokerGameProxy`, and hand over to one
 * another by notifications. A scenario game pays its buy-in on creation, loses its save when it
 * finishes and gets the buy-in back if it crashes. Finishing sends the notification of the game's
 * type first and the one for the trophies after it.
 */
#include "game/pokergame/GameLifecycleCommands.hpp"

#include "api/main/APIManager.hpp"
#include "game/GameConfig.hpp"
#include "game/NotificationList.hpp"
#include "game/StatusInfo.hpp"
#include "game/api/PokerDetailsParamVO.hpp"
#include "game/currency/CurrencyProxy.hpp"
#include "game/player/PlayerProxy.hpp"
#include "game/pokergame/CardProxy.hpp"
#include "game/pokergame/PokerGameMessageData.hpp"
#include "game/pokergame/PokerGameProxy.hpp"
#include "game/screen/ScreenProxy.hpp"
#include "game/sound/PlayEffect.hpp"
#include "game/texas/TexasProxy.hpp"
#include "game/town/townlist/TownId.hpp"
#include "game/tutorial/TutorialProxy.hpp"
#include "game/util/StageJuggler.hpp"
#include "lang/LanguageManager.hpp"
#include "log/Logger.hpp"
#include "poker/PokerModel.hpp"

namespace boxcar {
namespace {

using namespace NotificationList;

// The table of the lessons. Their scripts count on these stacks and on blinds of 4 and 8.
constexpr int TUTORIAL_SEATS = GameConfig::CASH_TABLE_SEAT_AMOUNT;
constexpr int TUTORIAL_BLIND_LEVEL = 2;
constexpr Chips TUTORIAL_BUY_IN = 200;
// Less than the opponents' stacks, which equal the buy-in.
constexpr Chips TUTORIAL_USER_CHIPS = 100;
/// The opponents in seat order, by their places among the players of Amarillo.
constexpr std::array<int, TUTORIAL_SEATS - 1> TUTORIAL_OPPONENTS = {5, 11, 12, 4};
/// The train is in no town, so its card backs are drawn at random.
constexpr int NO_TOWN = 100;

PlayerList seatTutorialPlayers() {
    auto& players = proxy<PlayerProxy>();
    PlayerList people;
    auto opponent = TUTORIAL_OPPONENTS.begin();
    for (int seat = 0; seat < TUTORIAL_SEATS; ++seat) {
        const bool isUser = seat == GameConfig::CASH_GAME_USER_SEAT_NUMBER;
        // The iterator moves only for opponents. The array has one entry fewer than there are
        // seats, so the user's seat must lie within the loop's range, or the last step would read
        // past the end.
        people.push_back(isUser ? players.seatCurrentPlayer()
                                : players.getPlayerById(players.getPlayerIdByCity(*opponent++, TownId::AMARILLO)));
        auto& person = require(people.back());
        // These are the shared records of `PlayerProxy`, so this overwrites the seat and stack
        // left from an earlier game.
        person.seat = seat;
        person.chipAmount = isUser ? TUTORIAL_USER_CHIPS : TUTORIAL_BUY_IN;
    }
    return people;
}

std::string_view finishNotificationOf(PokerGameTypes type) {
    using enum PokerGameTypes;
    switch (type) {
    case TOURNAMENT: return FINISH_TOURNAMENT_GAME;
    case CASH_GAME: return FINISH_CASH_GAME;
    case BIG_ASSET_GAME: return FINISH_BIG_ASSET_POKER_GAME;
    case TRANSPORT_GAME: return FINISH_TRANSPORT_GAME;
    case WILD_CARD_TOURNAMENT: return FINISH_WILD_CARD_GAME;
    case MAGNATE_GAME: return FINISH_MAGRNATE_GAME;
    case MAYOR_GAME: return FINISH_MAYOR_GAME;
    case TUTORIAL_GAME: return FINISH_TUTORIAL_GAME;
    case RANDOM_TOURNAMENT_GAME: return FINISH_RANDOM_TOURNAMENT_GAME;
    }
    // A type without a case gives an empty name, which `FinishPokerGameCMD` takes as nothing to
    // send.
    return {};
}

void setPokerIsActive(bool isActive) {
    // Without a clock there is nothing to switch, and the game's start or end carries on.
    if (auto* const clock = StageJuggler::find())
        clock->setPokerIsActive(isActive);
}

} // namespace

void CreateTutorialPokerGameCMD::execute(const Notification& notification) {
    const auto& chapterId = notification.body.as<std::string>();
    // Looked up before the lesson flag and the shared player records are touched.
    const auto& chapter = require(proxy<TutorialProxy>().getTutorial(chapterId), chapterId);
    // While a lesson decides, `ReportViewFinishCMD` announces a pending decision instead of
    // reporting the next player to the engine.
    proxy<PokerGameProxy>().letLessonDecide(true);

    const auto dealer = proxy<PlayerProxy>().getDealer();
    // Players take seats 0 to `TUTORIAL_SEATS` - 1, so the dealer gets the next number in place of
    // the default from `getDealer`. That record is new on each call, so no other game sees the
    // change.
    dealer->seat = TUTORIAL_SEATS;
    sendNotification(CREATE_POKER_GAME, PokerGameDataVO{
                                            .type = PokerGameTypes::TUTORIAL_GAME,
                                            .playerSeatAmount = TUTORIAL_SEATS,
                                            .totalPlayer = TUTORIAL_SEATS,
                                            .dealer = dealer,
                                            .roomData = "TrainPokerRoom",
                                            .participatingPeople = seatTutorialPlayers(),
                                            .blind = TUTORIAL_BLIND_LEVEL,
                                            .buyIn = TUTORIAL_BUY_IN,
                                            .tableData = PokerGameProxy::getTable(TableTypes::TABLE_6),
                                            .cardDeckId = PokerGameProxy::getCardDeckIdByTownId(NO_TOWN),
                                            .dealingPlayer = chapter.dealerId,
                                            .fixedCards = chapter.fixedCards,
                                            .allCardsAreOpen = chapter.cardsOpen,
                                        });
}

void CreatePokerGameCMD::execute(const Notification& notification) {
    const auto game = notification.body.shared<PokerGameDataVO>();
    auto& poker = proxy<PokerGameProxy>();
    // `initPokerModel` takes no argument, so the game has to be current before it runs. The fixed
    // cards follow, since they must go into the new engine and not the previous one.
    poker.setCurrentGame(game);
    poker.initPokerModel();
    if (game->fixedCards)
        poker.getPokerModel().activateFixedCards(proxy<CardProxy>().createFixedCardSetForPokerModel(*game->fixedCards));
    // Only scenario games cost anything here. `HandlePokerGameCrashCMD` gives back the same two
    // amounts under the same condition, so the two must change together.
    if (poker.isGameFromScenario()) {
        proxy<CurrencyProxy>().removeCash(game->buyIn);
        proxy<CurrencyProxy>().removeWildCard(game->buyInWildCard);
    }
}

void StartPokerGameCMD::execute(const Notification&) {
    auto& poker = proxy<PokerGameProxy>();
    const int cityId = require(poker.getPokerGameData()).cityId;
    // The clock learns that poker is active before the engine starts the first hand.
    setPokerIsActive(true);
    poker.getPokerModel().activate();

    const auto& city = require(proxy<TexasProxy>().getCityDefinition(cityId));
    APIManager::instance().reportAction(APIActionList::POKER_STARTED, PokerDetailsParamVO{city.name, "start"});
    StatusInfo::instance().POKER_TUTORIAL_IS_ACTIVE = false;
    sendNotification(TROPHY_ACTION_GAME_INFO);
}

void FinishPokerGameCMD::execute(const Notification&) {
    setPokerIsActive(false);
    auto& poker = proxy<PokerGameProxy>();
    const auto& state = poker.proxyData();
    // A finished scenario game must not be loaded again, so its save goes before any finish
    // notification is sent.
    if (poker.isGameFromScenario())
        poker.dropSaveDataForLoad();
    // A quick game ends with its own notification alone: neither a finish by type nor
    // `POKER_TROPHIES_FINISHED` follows.
    if (state.isQuickPokerModeOn)
        return sendNotification(FINISH_QUICK_POKER_GAME);

    poker.markReadyToLeaveRoom();
    // The type's notification goes first, so that its handler can store the finish data before the
    // trophies are done and the result is shown.
    if (const auto finish = finishNotificationOf(require(poker.getPokerGameData()).type); !finish.empty())
        sendNotification(finish);
    sendNotification(POKER_TROPHIES_FINISHED);
}

void FinishTutorialGameCMD::execute(const Notification&) {
    auto& poker = proxy<PokerGameProxy>();
    // Stored for `ShowPokerFinishMessageCMD`, which reads it back through `getFinishedPokerData`.
    poker.setFinishedPokerData({.gameType = require(poker.getPokerGameData()).type,
                                .rank = 1,
                                .finishMessage = translate("completeTutorialMessage")});
    StatusInfo::instance().POKER_TUTORIAL_IS_ACTIVE = false;
    // The message shows when the trophies are done, which follows at once: showing it here too put it up twice.
}

void ShowPokerFinishMessageCMD::execute(const Notification&) {
    const auto finish = proxy<PokerGameProxy>().getFinishedPokerData();
    // Without finish data nothing is shown or played, and the room is not asked to close either.
    if (!finish)
        return;
    const auto color = finish->isLost ? PokerGameMessageData::RED : PokerGameMessageData::GREEN;
    const auto sound = finish->isLost ? SoundNames::PLAYER_LOSE : SoundNames::PLAYER_WIN;
    sendNotification(SHOW_POKER_GAME_MESSAGE, PokerGameMessageData{finish->finishMessage, std::string(color)});
    playEffect(sound);
    sendNotification(CLOSE_POKER_SCREEN);
}

void LeaveTableNowCMD::execute(const Notification&) {
    auto& poker = proxy<PokerGameProxy>();
    // Without the user's game data the command stops at the warning, and `FINISH_POKER_GAME` is
    // not sent.
    if (!poker.getUserGameData())
        return Logger::log(Logger::WARNING_LOG, this,
                           "LeaveTableNowCMD needs pokerGame.proxyData.userGameData to exist.");

    poker.leaveTableNow();
    // An active lesson is ended before the game it runs on.
    if (proxy<TutorialProxy>().getActiveTutorial())
        sendNotification(FINISH_TUTORIAL);
    sendNotification(FINISH_POKER_GAME);
}

void LeaveTableWhenRoundIsOverCMD::execute(const Notification&) {
    // Nothing ends yet: when the next hand is due, `StartNewPokerRoundCMD` finds the user's
    // decision to leave and sends `LEAVE_TABLE_NOW` instead of starting it.
    proxy<PokerGameProxy>().leaveWhenRoundIsOver();
}

void ClearCurrentPokerGameCMD::execute(const Notification&) {
    proxy<PokerGameProxy>().clearCurrentPokerGame();
}

void HandlePokerGameCrashCMD::execute(const Notification&) {
    auto& poker = proxy<PokerGameProxy>();
    // Other games paid no buy-in in `CreatePokerGameCMD`, so there is nothing to refund and they
    // are left as they are.
    if (!poker.isGameFromScenario())
        return;

    // The game goes with its save, or it could be refunded again.
    const auto game = poker.getPokerGameData();
    // The game was fetched beforehand because its buy-ins and type are still read below, after the
    // proxy has let go of it.
    poker.clearCurrentPokerGame();
    poker.dropSaveDataForLoad();

    proxy<ScreenProxy>().returnToMainMenuFromRoom();
    proxy<CurrencyProxy>().addCash(game->buyIn);
    proxy<CurrencyProxy>().addWildCard(game->buyInWildCard);
    Logger::log(Logger::CHECKPOINT_LOG, this,
                "gave poker game buy-in back to player -> GameType : " + std::string(toText(game->type)));
    // Saved last, so that the stored state holds both the refund and the absence of the game. A
    // save between the two could keep one without the other.
    sendNotification(SAVE_GAME, {}, "HandlePokerGameCrashCMD");
}

} // namespace boxcar
