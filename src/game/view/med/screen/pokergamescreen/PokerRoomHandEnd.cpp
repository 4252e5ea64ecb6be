// How `PokerRoomScreenMed` ends a hand, and lets the next one start.

#include "game/NotificationList.hpp"
#include "game/StatusInfo.hpp"
#include "game/pokergame/PokerGameMessageData.hpp"
#include "game/pokergame/PokerGameProxy.hpp"
#include "game/pokergame/ai/PokerRoundCompleteDataVO.hpp"
#include "game/tutorial/TutorialProxy.hpp"
#include "game/view/med/screen/pokergamescreen/PokerCardMed.hpp"
#include "game/view/med/screen/pokergamescreen/PokerPlayerMed.hpp"
#include "game/view/med/screen/pokergamescreen/PokerRoomScreenMed.hpp"
#include "game/view/ui/screen/roompoker/PokerRoomScene.hpp"
#include "game/view/ui/screen/roompoker/element/CashString.hpp"
#include "game/view/ui/screen/roompoker/element/PlayerMoodText.hpp"
#include "game/view/ui/screen/roompoker/element/PokerPlayerState.hpp"
#include "game/view/ui/screen/roompoker/scene/TableSeats.hpp"
#include "lang/LanguageManager.hpp"
#include "log/Logger.hpp"
#include "platform/mvc/Facade.hpp"
#include "poker/PokerModel.hpp"

#include <cmath>
#include <map>

namespace boxcar {

namespace {

using namespace NotificationList;

constexpr double WINNER_CAPTION_DELAY_MS = 260;

/// How many different hands there are to compare; 1 when everybody else has folded.
std::size_t rankingLength(const PokerGameProxy& game) {
    return game.getPokerModel().rankedHandCount();
}

// The more there is to see, the longer the table stays as it is: before the bets are gathered into the pot, by how
// many different hands there are to compare,
constexpr double GATHER_DELAY_ONE_HAND_MS = 200;
constexpr double GATHER_DELAY_TWO_HANDS_MS = 400;
constexpr double GATHER_DELAY_MORE_HANDS_MS = 800;
// and before the pot goes to the winners: shortly with one hand to compare, and in a skipped hand at 0.3 of the usual.
constexpr double PAYOUT_DELAY_MS = 1200;
constexpr double PAYOUT_DELAY_UNCONTESTED_MS = 300;
constexpr double PAYOUT_DELAY_SKIPPED_MS = 360;

double gatherDelayMS(const PokerGameProxy& game) {
    const auto hands = rankingLength(game);
    return hands == 1 ? GATHER_DELAY_ONE_HAND_MS : hands == 2 ? GATHER_DELAY_TWO_HANDS_MS : GATHER_DELAY_MORE_HANDS_MS;
}

double payoutDelayMS(const PokerGameProxy& game) {
    if (game.proxyData().isRoundSkipped)
        return PAYOUT_DELAY_SKIPPED_MS;
    return rankingLength(game) == 1 ? PAYOUT_DELAY_UNCONTESTED_MS : PAYOUT_DELAY_MS;
}

/// A big stack is told by the engine after the payout; the caption stands only over a stack that was big among those
/// shown before it, by the engine's own measure: twice the others' average, of those with chips.
bool showsABigStack(const TableSeats& seats, int seat) {
    std::map<int, Chips> shown;
    for (const int each : seats.usedSeats())
        if (const auto box = seats.infoBox(each); box && box->shownChips() > 0)
            shown[each] = box->shownChips();
    if (!shown.contains(seat) || shown.size() < 2)
        return false;
    double others = 0;
    for (const auto& [each, chips] : shown)
        others += each == seat ? 0 : static_cast<double>(chips);
    return static_cast<double>(shown.at(seat)) >= std::floor(2 * others / static_cast<double>(shown.size() - 1));
}

void showHands(const PokerRoundCompleteDataVO& result) {
    for (const int seat : result.showCardList)
        for (const int order : {PokerCardMed::FIRST_CARD, PokerCardMed::SECOND_CARD})
            sendNotification(SHOW_POKER_CARD, {}, PokerCardMed::slotOf(seat, order));
    for (const auto& winner : result.chipGainedPlayerList)
        for (const auto& card : winner.foundHandCards)
            sendNotification(HIGHLIGHT_CARDS, card);
}

/// What the hand brought the user, a line each: the pot won or shared, and a bet that nobody called, given back.
std::vector<std::string> usersResult(const PokerGameProxy& game, const PokerRoundCompleteDataVO& result) {
    const int user = game.getUserSeat();
    const auto& payees = result.chipGainedPlayerList;
    const auto paid = std::ranges::find(payees, user, &PokerGameWinnerDataVO::seatId);
    if (paid == payees.end())
        return {};
    const auto excess = game.getPokerModel().uncalledExcess();
    const Chips back = excess && excess->seat == user ? excess->chips : 0;
    const Chips won = paid->chipGainedPlayerList + paid->houseValue - back;
    const bool isShared = paid->winnerSpot && std::ranges::any_of(payees, [&](const PokerGameWinnerDataVO& other) {
                              return other.seatId != user && other.winnerSpot == paid->winnerSpot;
                          });
    std::vector<std::string> lines;
    if (won > 0)
        lines.push_back(translate(isShared ? "youSplitXAmount" : "youWonXAmount", {{"balance", cashString(won)}}));
    if (back > 0)
        lines.push_back(translate("uncalledXBack", {{"balance", cashString(back)}}));
    return lines;
}

void askForRatingOnce() {
    if (std::exchange(StatusInfo::instance().ASK_RATE, false))
        sendNotification(CHECK_RATE_POPUP_TO_SHOW);
}

/// A scripted lesson is one hand, and the last lesson three. Any other game goes on.
void answerHandEnd(const PokerGameProxy& game) {
    if (require(game.getPokerGameData()).type == PokerGameTypes::TUTORIAL_GAME) {
        if (proxy<TutorialProxy>().hasNextTutorial()) {
            sendNotification(ASK_FOR_ANOTHER_TUTORIAL_SUBJECT);
            return askForRatingOnce();
        }
        if (++StatusInfo::instance().TUTORIAL_ROUNDS_PLAYED >= StatusInfo::TUTORIAL_MAX_ROUNDS) {
            askForRatingOnce();
            return sendNotification(FINISH_POKER_GAME);
        }
    }
    sendNotification(REPORT_VIEW_FINISH, poker::ViewReport::WINNER);
}

} // namespace

void PokerRoomScreenMed::showResult(const Ptr<PokerRoundCompleteDataVO>& result) {
    for (const auto& [seat, mood] : result->seatStates)
        if (mood != PokerPlayerStates::NERVOUS &&
            (mood != PokerPlayerStates::BIG_STACK_BULLY || showsABigStack(scene().seats(), seat)))
            scene().seats().animatePlayerMood(mood, seat);
    // The engine has paid: whatever comes over the boxes now, the captions, the winners' marks, the user's plate or the
    // game's last message, they show the stacks as the hand leaves them. The pot and the bets stay until the chips fly.
    updateAllChipAmountsInPlayerStatePopups();
    _lastCompletedRoundData = result;
    showHands(*result);

    // A lesson ends on this step: it hands the decisions back, and its `TUTORIAL_FINISHED` gathers the bets. A
    // busted user still sees the pot paid before the game ends.
    if (!game().isLessonDeciding() || game().checkUserIsBusted())
        joinAllChips();
    else
        sendNotification(PENDING_NEXT_PLAYER_DECISION);

    afterMS(WINNER_CAPTION_DELAY_MS, [this, result] {
        scene().seats().showWinnersInPlayerInfoPopup(result->mainWinners);
        scene().seats().showResult(game().getUserSeat(), usersResult(game(), *result));
    });
    afterMS(PlayerMoodText::ANIMATION_DURATION, [this, result] { removeBustedPlayers(*result); });
}

void PokerRoomScreenMed::joinAllChips() {
    if (!_isTableCleaned)
        afterMS(gatherDelayMS(game()), [this] { scene().chips().joinAllChips(); });
}

void PokerRoomScreenMed::payOut() {
    afterMS(payoutDelayMS(game()), [this] {
        const auto& result = _lastCompletedRoundData;
        // A busted user's game ends over the paid table, its cards and its winners as they were.
        const bool isBusted = game().checkUserIsBusted();
        scene().cleanTable(
            result ? result->chipGainedPlayerList : std::vector<PokerGameWinnerDataVO>(),
            [this, isBusted] {
                updateAllChipAmountsInPlayerStatePopups();
                if (isBusted)
                    sendNotification(FINISH_POKER_GAME);
            },
            !isBusted);
        scene().pot().setPotValue(0);
    });
}

void PokerRoomScreenMed::seatNewcomers() {
    _isTableCleaned = true;
    if (_lastCompletedRoundData)
        for (const auto& newcomer : _lastCompletedRoundData->newbeeList)
            addPokerPlayerView(newcomer);
    checkTableReadyForNextRound();
}

void PokerRoomScreenMed::removeBustedPlayers(const PokerRoundCompleteDataVO& result) {
    for (std::size_t index = 0; index < result.leaverList.size(); ++index) {
        const int seat = result.leaverList[index], playerId = result.leaverIdList.at(index);
        if (seat == game().getUserSeat())
            continue;
        scene().seats().removePokerPlayer(seat, playerId);
        if (const auto playerMed = std::dynamic_pointer_cast<PokerPlayerMed>(
                Facade::instance().retrieveMediator(PokerPlayerMed::nameOf(playerId)))) {
            playerMed->dispose();
            unregisterRelatedMediator(playerMed);
        }
    }
    _isBustedPlayersRemoved = true;
    checkTableReadyForNextRound();
}

void PokerRoomScreenMed::checkTableReadyForNextRound() {
    if (busyLeaving)
        return;
    const auto note = [this](const std::string& finding) {
        Logger::log(Logger::CHECKPOINT_LOG, this, "Checking Table For Next Round -> " + finding);
    };
    if (!_isTableCleaned)
        note("table not cleaned");
    if (!_isBustedPlayersRemoved)
        note("busted players not removed");
    if (_isTableCleaned && _isBustedPlayersRemoved) {
        note("Ready for Next Round");
        answerHandEnd(game());
    }
}

void PokerRoomScreenMed::addNextOpponent(const Ptr<const PlayerDataVO>& player) {
    sendNotification(SHOW_POKER_GAME_MESSAGE,
                     PokerGameMessageData{.message = require(game().getPokerGameData()).newPlayersWarningMessage,
                                          .color = std::string(PokerGameMessageData::GREEN)});
    addPokerPlayerView(player);
    answerHandEnd(game());
}

} // namespace boxcar
