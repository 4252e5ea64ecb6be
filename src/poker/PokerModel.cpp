/*
 * Drives a poker game from hand to hand as a conversation with the view. Each hand is dealt, shown
 * and then moved on by the view's reports, which lead to asking a player, closing a street or
 * paying the pot. The state lives in the shared save, which the helpers from the table folder read
 * and change, while the view is told of each result. Calls that change the game go through one
 * queue of steps, so an answer given inside a view call is handled only after the current step has
 * ended.
 */
#include "poker/PokerModel.hpp"

#include "base/Random.hpp"
#include "log/Logger.hpp"
#include "poker/TestCardList.hpp"
#include "poker/player/model/Moods.hpp"
#include "poker/player/model/OpponentDecision.hpp"
#include "poker/table/Betting.hpp"
#include "poker/table/Dealing.hpp"
#include "poker/table/GameSetup.hpp"
#include "poker/table/HandEnd.hpp"
#include "poker/table/HandStart.hpp"
#include "poker/table/Showdown.hpp"
#include "poker/table/SideTables.hpp"
#include "poker/table/TurnOrder.hpp"
#include "utils/global/Global.hpp"

namespace boxcar::poker {

namespace {

// The constructor compares the day with this once, so a game begun on day 2 keeps its luck even if
// it lasts into day 3.
constexpr int FIRST_DAY_WITHOUT_LUCK = 3;
constexpr int HANDS_PER_LUCKY_HAND = 10;
constexpr int USUAL_PLAYER_AMOUNT = 8;

/// A newer engine may have taken the key.
template <class T>
void unregister(std::string_view key, T* entry) {
    // Removes the key only while it still points at this entry; otherwise an old engine destroyed
    // late would wipe out the registration of its successor.
    if (Global::getInstance().take(key).isSameAs(entry))
        Global::getInstance().remove(key);
}

} // namespace

// Members are initialised in the order of their declaration, so _host and _isRestored must be
// declared before _save: the one supplies the random generator, the other tests saveData before it
// is moved from. With a save given, initObj goes unused. The calculator is built from *_save, so
// it must come after that.
PokerModel::PokerModel(PokerGameDataVO initObj, Ptr<PokerHost> host, Ptr<PokerSave> saveData)
    : _host(std::move(host)), _isRestored(saveData != nullptr),
      _save(saveData ? std::move(saveData) : std::make_shared<PokerSave>(setPokerGame(initObj, _host->random()))),
      _chanceCalculator(*_save), _playerShouldWin(_host->getCurrentDay() < FIRST_DAY_WITHOUT_LUCK) {
    if (_isRestored)
        restorePokerGame(*_save);
    if (TestCardList::useTheseCards)
        activateFixedCards(TestCardList::getCurrentCards());
    Global::getInstance().set(REGISTRY_KEY, this);
    Global::getInstance().set(ChanceCalculatorOpti::REGISTRY_KEY, &chanceCalculator());
}

PokerModel::~PokerModel() {
    unregister(REGISTRY_KEY, this);
    unregister(ChanceCalculatorOpti::REGISTRY_KEY, &chanceCalculator());
}

PokerModel* PokerModel::current() {
    const auto entry = Global::getInstance().take(REGISTRY_KEY);
    return entry ? entry.as<PokerModel*>() : nullptr;
}

// A restored game only hands its save to the view and deals nothing, since a hand may be in
// progress; a fresh one deals its first hand at once.
void PokerModel::activate() {
    run([this] {
        if (_isRestored)
            return requireView()->startPokerGameFromSave(*_save);
        requireView()->activate();
        startNewRound();
    });
}

// The checks run inside the step, so they judge the state when the report's turn comes, not when
// it was sent. A WINNER report during an unpaid hand or a NEXT_PLAYER report after the payout does
// nothing.
void PokerModel::reportViewFinish(ViewReport state) {
    run([this, state] {
        if (state == ViewReport::WINNER && !isHandOpen())
            startNewRound();
        else if (state == ViewReport::NEXT_PLAYER && isHandOpen())
            askNextPlayer();
    });
}

void PokerModel::processPlayerAction(int seat, DecisionType action, Chips chipAmount, HouseBetDataVO houseObj) {
    run([this, seat, request = PlayerAction{action, chipAmount, std::move(houseObj)}] {
        if (isHandOpen() && _save->round().isDealtIn(seat))
            takeAction(seat, request);
    });
}

void PokerModel::nextState(ShowList showCards) {
    run([this, showCards = std::move(showCards)] {
        if (isHandOpen())
            closeStreet(showCards);
    });
}

void PokerModel::showHideResult(bool show) {
    run([this, show] {
        // Only a user whom requestShowOrHideCard has entered as winner may answer; after the
        // payout the hand is no longer open, so a second answer cannot pay again.
        if (isHandOpen() && _save->round().turnObj.winner.isBest(userIsAtSeat()))
            payUncontested(userIsAtSeat(), show);
    });
}

void PokerModel::setActivePerson(int seat, bool doNotUpdateActivePersonIndication) {
    run([=, this] {
        if (!isHandOpen())
            return;
        _save->round().turnObj.activePerson = seat;
        if (!doNotUpdateActivePersonIndication)
            updateActivePersonIndication();
    });
}

void PokerModel::finishPokerGame() {
    run([this] { requireView()->finishPokerGame(); });
}

int PokerModel::totalPlayersAtStart() const {
    return _save->startPlayerAmount > 0 ? _save->startPlayerAmount : USUAL_PLAYER_AMOUNT;
}

// Reads the current round without testing for one, unlike the getters below, so a hand must have
// been started.
UserActionDataVO PokerModel::getAskUserActionParams() const {
    const int seat = userIsAtSeat();
    return offerTo(*_save, seat, chipsShortOfHighestBet(_save->round().turnObj, seat));
}

std::optional<UncalledExcess> PokerModel::uncalledExcess() const {
    return _save->roundObj ? poker::uncalledExcess(*_save) : std::nullopt;
}

std::vector<CardDataVO> PokerModel::getPlayerCards(int seat) const {
    const auto& round = _save->roundObj;
    // Gives an empty list when there is no hand or the seat was not dealt in, which lets
    // getPlayerHandInfo pass the result on unchecked.
    return round && round->isDealtIn(seat) ? round->playerCard[seat] : std::vector<CardDataVO>();
}

std::vector<CardDataVO> PokerModel::returnTableCards() const {
    return _save->roundObj ? _save->roundObj->tableCards : std::vector<CardDataVO>();
}

std::vector<CardDataVO> PokerModel::returnPickedTableCards() const {
    return _save->roundObj ? _save->roundObj->pickedTableCards : std::vector<CardDataVO>();
}

BestHand PokerModel::getPlayerHandInfo(int seat) const {
    return findBestHand(CardSet(getPlayerCards(seat)) | CardSet(returnTableCards()));
}

std::vector<ChanceEstimate> PokerModel::calculateSingleChanceCalculation(int seat) const {
    return _chanceCalculator.getInfo(seat);
}

/// An answer given from inside a view call waits here until the step that made the call is over. So no step sees the
/// state change under it, and a view that always answers at once can play for ever without deepening the stack.
void PokerModel::run(std::function<void()> step) {
    // The step is queued before the flag is tested. A nested call therefore just leaves its step
    // behind and returns, and the outermost call's loop carries it out, in the order of arrival.
    _steps.push_back(std::move(step));
    if (std::exchange(_isRunning, true))
        return;

    // The view may drop this engine during a step; what it has asked for by then is dropped with it.
    const auto life = weak_from_this();
    std::exception_ptr firstError;
    // The lock keeps the engine alive for one step at a time. If the last outside owner lets go
    // during a step, the engine dies at the end of that pass, the next lock fails, and the loop
    // ends without touching a member.
    while (const auto alive = life.lock()) {
        if (_steps.empty()) {
            _isRunning = false;
            break;
        }
        // Moved out and popped before it runs, because the step itself may add to the queue.
        const auto next = std::move(_steps.front());
        _steps.pop_front();
        try {
            next();
        } catch (...) {
            // A view that fails after it has answered must not leave the hand stuck.
            if (!firstError)
                firstError = std::current_exception();
        }
    }
    // Only the first error reaches the caller, after the remaining steps have run; later ones are
    // dropped. It is kept in a local variable, so it can be thrown even when the engine is gone.
    if (firstError)
        std::rethrow_exception(firstError);
}

// The returned pointer keeps the view alive for the length of the call made on it, even if its
// owner drops it meanwhile.
Ptr<PokerView> PokerModel::requireView() const {
    auto locked = view.lock();
    require(locked, "the poker view");
    return locked;
}

/// There is a pot that has not been paid.
bool PokerModel::isHandOpen() const {
    return _save->roundObj && !_save->roundObj->paid;
}

void PokerModel::startNewRound() {
    if (seatsWithChips(*_save).size() < 2)
        return continueWithoutOpponents();

    const auto newRound = startHand(*_save);
    auto& round = _save->round();
    auto& random = _host->random();
    // One hand in ten is lucky: below(10) must give 9. The draw comes last in the condition, so
    // games without luck or with fixed cards take no number from the generator here.
    round.playerWillWin =
        _playerShouldWin && !_fixedCards && random.below(HANDS_PER_LUCKY_HAND) == HANDS_PER_LUCKY_HAND - 1;
    Dealing dealing(round, _fixedCards, random);
    dealing.setPlayerCards();
    if (round.playerWillWin)
        dealing.favour(_save->isUser(userIsAtSeat()) ? userIsAtSeat() : NO_SEAT);

    // If the view reports back from inside this call, the report waits in the queue, so the
    // chances below are ready before any player is asked.
    requireView()->showNewRound(newRound);
    calculateAllChanceCalculation();
}

// Reached when fewer than two seats have chips. It seats a waiting player but deals nothing; the
// next WINNER report leads to startNewRound, which counts the seats again.
void PokerModel::continueWithoutOpponents() {
    if (_save->otherPlayers.empty())
        return requireView()->finishPokerGame();
    // A player who came without chips must not keep a waiting one from the table.
    for (const int seat : std::vector(_save->filledSeats))
        if (players()[seat]->chipAmount <= 0)
            _save->removePlayerAtSeat(seat);
    requireView()->addNextOpponent(SideTables(*_save, _host->random()).addOtherOpponenttoGame());
}

void PokerModel::calculateAllChanceCalculation() {
    auto& round = _save->round();
    // All-in seats have no more decisions to make, and the user's chances are worked out only for
    // the debug tip.
    for (const int seat : round.playingSeats())
        if (!round.isAllIn(seat) && (debugPlayerTip || !_save->isUser(seat)))
            round.turnObj.actions_array[seat].chance_array = calculateSingleChanceCalculation(seat);
}

void PokerModel::askNextPlayer() {
    auto& round = _save->round();
    // A reference into the round, so moving on to the next seat in the loop also moves the saved
    // turn.
    auto& seat = round.turnObj.activePerson;
    while (checkIfPlayerShouldBeAsked(round, seat) == AskResult::SKIP) {
        seat = getNextPlayerIndex(round, seat);
        updateActivePersonIndication();
    }
    switch (checkIfPlayerShouldBeAsked(round, seat)) {
    case AskResult::ASK: return askPlayer(seat);
    case AskResult::NEXT_STATE: return closeStreet({});
    case AskResult::ALL_IN_END: return runOutBoard();
    case AskResult::WINNER: return requestShowOrHideCard(seat);
    default: return;
    }
}

// For the user this only puts the question, and the hand rests until processPlayerAction brings
// the answer. An opponent decides and acts within the same step.
void PokerModel::askPlayer(int seat) {
    const Chips toCall = chipsNeededToCall(_save->round(), seat);
    updateActivePersonIndication();
    if (_save->isUser(seat))
        requireView()->askUsersAction(offerTo(*_save, seat, toCall));
    else
        takeAction(seat, OpponentDecision(*_save, seat, toCall, _host->random()).decide());
}

void PokerModel::updateActivePersonIndication() {
    const int seat = _save->round().turnObj.activePerson;
    if (checkIfPlayerShouldBeAsked(_save->round(), seat) == AskResult::ASK)
        requireView()->showActivePlayer(seat);
    else
        requireView()->hideActivePlayer();
}

void PokerModel::takeAction(int seat, PlayerAction action) {
    action = simplify(std::move(action));
    // Asked before applyAction, while the round still stands as it did before the fold.
    if (action.action == DecisionType::FOLD && _save->isUser(seat))
        requireView()->checkForBigLaydown();
    SideTables(*_save, _host->random()).increaseOtherTableActions();
    reportAction(seat, applyAction(*_save, seat, std::move(action)));
}

// The action is already applied to the save; only its display is held back, and only for opponents
// at normal speed in a hand that is not being skipped.
void PokerModel::reportAction(int seat, const AppliedAction& applied) {
    if (_save->isUser(seat) || _host->isRoundSkipped() || _host->getGameSpeed() != PokerGameSpeed::NORMAL)
        return showAction(seat, applied);

    const auto delay =
        drawDecisionDelay(_save->round().state, applied.action.action, _host->pokerTimeScale(), _host->random());
    _host->delayedCallInMS(this, delay, [this, seat, applied] { doDelayedPlayersDecisionRequest(seat, applied); });
}

void PokerModel::doDelayedPlayersDecisionRequest(int seat, const AppliedAction& applied) {
    // The clock calls from outside any step, so the display has to enter the queue like an answer
    // from the view.
    run([this, seat, applied] {
        showAction(seat, applied);
        updateActivePersonIndication();
    });
}

void PokerModel::showAction(int seat, const AppliedAction& applied) {
    const auto& [action, chips, houses] = applied.action;
    requireView()->showPlayersDecisionRequest(seat, action, chips, houses, applied.tableWord);
}

void PokerModel::closeStreet(const ShowList& showCards) {
    auto& round = _save->round();
    // With one player left no more cards are needed: the state is set to RIVER so that the
    // increment below lands on WINNER, whatever the street was.
    if (round.playersPlayingAmount == 1)
        round.state = Street::RIVER;
    requireView()->hideActivePlayer();
    round.state = static_cast<Street>(static_cast<int>(round.state) + 1);
    if (round.state == Street::WINNER) {
        round.turnObj.winner = getWinnersFromCards(round);
        // Must be set before devideChips, which dereferences _lastPlayedHand without a test.
        _lastPlayedHand = describeHand(*_save, round.turnObj.winner);
        return devideChips(getShowCard_array(round));
    }

    // Heads-up the small blind has the button, and so acts last after the flop.
    const bool isHeadsUp = round.smallBlind == round.startingPlayer;
    initTurn(round, isHeadsUp ? round.bigBlind : round.smallBlind);
    const auto cards = Dealing(round, _fixedCards, _host->random()).getTableCards();
    requireView()->dealer().dealState(round.state, cards, showCards);
    // Comes after the street has moved on and its cards are drawn, because getInfo reads both from
    // the round.
    calculateAllChanceCalculation();
}

// Closes a single street per call and relies on the view's reports to come back for the next. An
// all-in on the flop takes three calls: to the turn, to the river and to the payout. The winners
// are worked out only on the first of them.
void PokerModel::runOutBoard() {
    auto& round = _save->round();
    if (!round.winnersToBe) {
        round.winnersToBe = getWinnersFromCards(round);
        _lastPlayedHand = describeHand(*_save, *round.winnersToBe);
    }
    ShowList everybody;
    for (const int seat : round.playingSeats())
        everybody.push_back({seat});
    closeStreet(everybody);
}

void PokerModel::requestShowOrHideCard(int seat) {
    // Entered before the question is put, because showHideResult accepts the user's answer only if
    // this names the user's seat.
    _save->round().turnObj.winner = {{{seat}}};
    Logger::log(Logger::CHECKPOINT_LOG, this, "userIsAtSeat:" + std::to_string(userIsAtSeat()),
                "requestShowOrHideCard");
    if (_save->isUser(seat))
        requireView()->askShowHideCards();
    else
        payUncontested(seat, decideShowOrHideCard(_host->random()));
}

void PokerModel::payUncontested(int seat, bool show) {
    _lastPlayedHand = getWinnersFromLastplayer(*_save, seat, show);
    devideChips({{seat, show ? ShowMode::SHOW : ShowMode::HIDE}});
}

void PokerModel::devideChips(ShowList showCards) {
    auto result = payHand(*_save, std::move(showCards), *_lastPlayedHand, _host->random());
    auto& round = _save->round();
    if (round.leavePokerGameAtRoundFinished) {
        requireView()->finishPokerGame();
        if (_save->isUser(userIsAtSeat()))
            result.leavers.push_back(leaveTable(*_save, userIsAtSeat(), LeaveReason::CHOICE));
    }
    // Both collections are taken after the payout and after the user may have left, so they
    // describe the table as the next hand will find it.
    result.stackCollection = getShortAndBigStack(*_save);
    result.emotionCollection = getEmotionCollection(*_save);
    logPayoutStep("15");
    requireView()->showWinner(result);
    // A WINNER report made during showWinner is still waiting in the queue here, so no new hand
    // can begin before this one is marked as finished.
    round.finished = true;
    logPayoutStep("16");
}

} // namespace boxcar::poker
