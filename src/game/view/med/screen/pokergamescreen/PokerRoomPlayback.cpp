// How `PokerRoomScreenMed` plays a hand, from the deal to the last bet.

#include "game/NotificationList.hpp"
#include "game/pokergame/PokerGameProxy.hpp"
#include "game/pokergame/ai/DealerActionDataVO.hpp"
#include "game/pokergame/ai/DecisionDataVO.hpp"
#include "game/pokergame/ai/PokerRoundDataVO.hpp"
#include "game/pokergame/ai/PokerTableStateDataVO.hpp"
#include "game/sound/PlayEffect.hpp"
#include "game/sound/SoundNames.hpp"
#include "game/view/med/screen/pokergamescreen/PokerCardMed.hpp"
#include "game/view/med/screen/pokergamescreen/PokerRoomScreenMed.hpp"
#include "game/view/ui/screen/roompoker/PokerRoomHud.hpp"
#include "game/view/ui/screen/roompoker/PokerRoomScene.hpp"
#include "game/view/ui/screen/roompoker/element/HouseSelector.hpp"
#include "game/view/ui/screen/roompoker/element/PokerGameBetField.hpp"
#include "game/view/ui/screen/roompoker/element/PokerPlayerState.hpp"
#include "platform/mvc/Facade.hpp"
#include "poker/PokerModel.hpp"

#include <ranges>

namespace boxcar {

namespace {

using namespace NotificationList;

/// The chips clink shortly before they land.
constexpr double CHIP_SOUND_DELAY_MS = 500;

/// The dealer announces a call; anything else an opponent says in person. The line is the seat box's word, so that
/// an opening bet is spoken as one though the engine books it as a raise.
void announce(DecisionType action, const PlayerDataVO& player) {
    if (action == DecisionType::CALL)
        return sendNotification(PLAY_DEALER_SOUND,
                                SoundManagerDataVO{.soundName = toText(action), .gender = player.gender});
    if (action == DecisionType::CHECK)
        playEffect(SoundNames::CHECK_KNOCK);
    if (player.type != PlayerType::USER)
        sendNotification(PLAY_PLAYER_SOUND,
                         SoundManagerDataVO{.id = player.id, .soundName = toText(action), .gender = player.gender});
}

void setPlayerCards(const PokerGameProxy& game, const PokerRoundDataVO& round) {
    for (const auto& [seat, cards] : round.playerCardList) {
        const auto player = game.getPlayerFromSeat(seat);
        if (!player)
            continue;
        const bool isOpen = player->type == PlayerType::USER || require(game.getPokerGameData()).allCardsAreOpen;
        const auto request = isOpen ? SHOW_POKER_CARD : CLOSE_POKER_CARD;
        sendNotification(request, cards.firstCard, PokerCardMed::slotOf(seat, PokerCardMed::FIRST_CARD));
        sendNotification(request, cards.secondCard, PokerCardMed::slotOf(seat, PokerCardMed::SECOND_CARD));
    }
}

void setDealerCards(const PokerGameProxy& game, const std::vector<CardDataVO>& cards, int firstOrder = 0) {
    for (int order = firstOrder; const auto& card : cards)
        sendNotification(SHOW_POKER_CARD, card, PokerCardMed::slotOf(require(game.getDealerData()).seat, order++));
}

/// The engine takes the blinds without a word. Nobody waits for these.
void postBlind(DecisionType blind, int seat, Chips chips) {
    sendNotification(
        PLAYER_MADE_DECISION,
        DecisionDataVO{
            .playerIndex = seat, .action = blind, .originalAction = blind, .chipAmount = chips, .tableWord = blind});
}

bool hasClosedOpponent(const PokerGameProxy& game) {
    for (int seat = 0; seat < require(game.getPokerGameData()).playerSeatAmount; ++seat)
        if (const auto player = game.getPlayerFromSeat(seat); player && player->type != PlayerType::USER &&
                                                              player->state == PlayerState::PLAYING &&
                                                              !game.areSeatCardsOpen(seat))
            return true;
    return false;
}

} // namespace

void PokerRoomScreenMed::startHand(const PokerRoundDataVO& round) {
    scene().setRoundSkipped(false);
    // Before the blinds, which may already be more than a short stack can match.
    _shownBack.clear();
    setPlayerCards(game(), round);
    scene().cards().playDealCardsToPlayersAnimation(round.smallBlindSeat, round.filledSeats);
    scene().marks().updateBlindMarks(round.playerDealing, round.smallBlindSeat, round.bigBlindSeat, round.roundNumber);

    postBlind(DecisionType::SMALL_BLIND, round.smallBlindSeat, round.smallBlindBet);
    postBlind(DecisionType::BIG_BLIND, round.bigBlindSeat, round.bigBlindBet);
    // A new lesson brings new stacks.
    updateAllChipAmountsInPlayerStatePopups();
    for (const int seat : scene().seats().usedSeats())
        if (const auto player = game().getPlayerFromSeat(seat))
            if (const auto box = scene().seats().infoBox(seat))
                box->updateRank(player->rank);
    updateTableKeys();

    _isTableCleaned = _isBustedPlayersRemoved = false;
    scene().seats().hideResult();
    hud().unlockConsumeButton();
    unlockRoomHud();
    game().forgetPeeks();
}

void PokerRoomScreenMed::showDecision(DecisionDataVO& decision) {
    const int seat = decision.playerIndex;
    if (decision.fromAI && !game().proxyData().isRoundSkipped)
        announce(decision.tableWord, require(game().getPlayerFromSeat(seat)));

    // Changed in the body itself, for whoever hears it next; the engine's word already says so.
    if (game().getPokerModel().isAllIn(seat))
        decision.action = DecisionType::ALL_IN;

    if (decision.action == DecisionType::FOLD) {
        scene().cards().playFoldCardAnimation(seat, seat == game().getUserSeat());
        scene().seats().colorizeBetfieldAsFold(seat);
    } else {
        showBet(decision);
    }
    showStack(seat);
    showUncalledExcess();
}

/// The payout gives it back at the end; the table shows it back as soon as nobody can match it, so that the pot
/// reads what can be won. A fold of the last seat that could have matched more gives back more.
void PokerRoomScreenMed::showUncalledExcess() {
    std::map<int, Chips> excess;
    if (const auto unmatched = game().getPokerModel().uncalledExcess())
        excess[unmatched->seat] = unmatched->chips;
    const auto before = std::exchange(_shownBack, excess);
    excess.insert(before.begin(), before.end());
    for (const auto& seat : std::views::keys(excess)) {
        const Chips change = shownBackBy(seat) - (before.contains(seat) ? before.at(seat) : 0);
        if (change == 0)
            continue;
        scene().pot().increasePotValue(-change);
        if (const auto field = scene().seats().betField(seat))
            field->setAmount(field->getAmount() - change);
        showStack(seat);
    }
}

Chips PokerRoomScreenMed::shownBackBy(int seat) const {
    return _shownBack.contains(seat) ? _shownBack.at(seat) : 0;
}

void PokerRoomScreenMed::showBet(const DecisionDataVO& decision) {
    const auto keys = static_cast<int>(hud().getHouseSelector().getKeys().size());
    scene().increaseChipAmountBySeatId(decision.chipAmount + decision.houseObj.value, decision.playerIndex,
                                       decision.tableWord, keys);
    scene().pot().increasePotValue(decision.chipAmount);
    updateTableKeys();
    if (decision.chipAmount > 0 && !game().proxyData().isRoundSkipped)
        afterMS(CHIP_SOUND_DELAY_MS, [] { playEffect(SoundNames::CHIPS); });
}

void PokerRoomScreenMed::dealStreet(const DealerActionDataVO& street) {
    setDealerCards(game(), street.cards, TableCards::firstIndexOf(street.state));
    scene().cards().playDealerCardsToFlopAreaAnimation(street.state);
    if (!game().proxyData().isRoundSkipped) {
        sendNotification(PLAY_DEALER_SOUND, SoundManagerDataVO{.soundName = toText(street.state)});
        playEffect(SoundNames::FOLD);
    }
    scene().seats().colorizeBetFieldsLow();
}

void PokerRoomScreenMed::restoreHand(const PokerTableStateDataVO& state) {
    if (state.isRoundFinished)
        return;
    const auto& round = require(game().getRoundData());
    setPlayerCards(game(), round);
    setDealerCards(game(), round.dealerCardList);
    scene().cards().placeDealerCards(round.dealerCardList.size());
    scene().marks().updateBlindMarks(round.playerDealing, round.smallBlindSeat, round.bigBlindSeat, 1);

    scene().pot().setPotValue(state.pot);
    _shownBack.clear();
    for (const int seat : state.playingSeats)
        scene().cards().placeCardToPlayer(seat);
    for (const auto& [seat, bet] : state.seatBets)
        if (bet > 0)
            scene().chips().placeChipsToPlayer(seat, bet);
    for (const int seat : state.calledSeats)
        scene().seats().colorizeBetfieldAsCall(seat);
    for (const int seat : state.allInSeats)
        scene().seats().colorizeBetfieldAsAllIn(seat);

    updateAllChipAmountsInPlayerStatePopups();
    showUncalledExcess();
    updateTableKeys();
    restorePeeks();
}

void PokerRoomScreenMed::restorePeeks() {
    for (const auto& peek : require(game().getPokerGameData()).cheatUsedPlayerDatas) {
        sendNotification(SHOW_POKER_CARD, {}, PokerCardMed::slotOf(peek.seatId, PokerCardMed::FIRST_CARD));
        if (peek.openedCardCount == 2)
            sendNotification(SHOW_POKER_CARD, {}, PokerCardMed::slotOf(peek.seatId, PokerCardMed::SECOND_CARD));
    }
    if (hasClosedOpponent(game()))
        hud().unlockConsumeButton();
    else
        hud().lockConsumeButton();
}

void PokerRoomScreenMed::updateTableKeys() {
    if (require(game().getPokerGameData()).type != PokerGameTypes::CASH_GAME)
        return;
    for (const auto& seated : game().getPokerModel().players())
        if (seated)
            scene().seats().updateKeys(seated->playerNumber, seated->possessionCount());
}

/// The engine waits for the table, so its stacks are never ahead of what has been shown; the result of a hand shows
/// them paid. The players' records lag a decision behind.
void PokerRoomScreenMed::showStack(int seat) {
    const auto& engine = game().getPokerModel();
    // Once paid, the stack holds it.
    const bool isPaid = !engine.pokerSave().roundObj || engine.pokerSave().roundObj->paid;
    const Chips back = isPaid ? 0 : shownBackBy(seat);
    if (const auto& seated = engine.players().at(seat))
        scene().seats().onlyUpdateChipsInPlayerStatePopup(seat, seated->chipAmount + back);
}

void PokerRoomScreenMed::updateAllChipAmountsInPlayerStatePopups() {
    for (const int seat : scene().seats().usedSeats())
        showStack(seat);
}

} // namespace boxcar
