#pragma once

#include "poker/ChanceCalculatorOpti.hpp"
#include "poker/FixedCards.hpp"
#include "poker/PokerHost.hpp"
#include "poker/PokerView.hpp"
#include "poker/table/Betting.hpp"
#include "records/PokerGameDataVO.hpp"
#include "records/UserActionDataVO.hpp"

#include <deque>

namespace boxcar::poker {

struct PlayerAction;
struct AppliedAction;

/// The table engine of one poker game. Make it with `create<PokerModel>`, set `view`, and `activate` it.
///
/// It takes one step, tells the view, and waits to be answered (see `PokerView`). Whoever holds an answer back may
/// drive the hand instead: any seat may act at any time, and a street may be closed unfinished.
class PokerModel final : public Object {
public:
    /// The registry holds the newest engine, as a `PokerModel*`.
    static constexpr std::string_view REGISTRY_KEY = "pokerModel";

    /// With `saveData` it takes over that state and goes on changing it in place. The game's players it shares,
    /// and writes their seats, stacks and states.
    PokerModel(PokerGameDataVO initObj, Ptr<PokerHost> host, Ptr<PokerSave> saveData = nullptr);
    ~PokerModel() override;

    /// The engine in the registry, or null.
    static PokerModel* current();

    std::weak_ptr<PokerView> view;
    /// Also estimates the user's cards on every street.
    bool debugPlayerTip = false;

    /// From now on every hand is dealt from these cards.
    void activateFixedCards(FixedCards fixedCards) { _fixedCards = std::move(fixedCards); }
    void deactivateFixedCards() { _fixedCards.reset(); }
    /// Moves the button; it moves on from there at the next hand.
    void setPlayerDealing(int seat) { _save->playerDealing = seat; }

    /// Deals the first hand, or hands a stored game to the view.
    void activate();
    /// NEXT_PLAYER lets the next seat act. WINNER starts the next hand, once this one is paid.
    void reportViewFinish(ViewReport state);
    /// Applies an action that adds `chipAmount`. One that cannot stand is made to fit: too many chips become an all-in,
    /// too few a fold.
    void processPlayerAction(int seat, DecisionType action, Chips chipAmount, HouseBetDataVO houseObj = {});
    /// Closes the street and deals the next. After the river, or with one seat left, it pays the hand.
    void nextState(ShowList showCards = {});
    /// The user's answer to `askShowHideCards`.
    void showHideResult(bool show);
    /// Gives the turn to a seat; it acts at the next NEXT_PLAYER.
    void setActivePerson(int seat, bool doNotUpdateActivePersonIndication = false);
    /// Tells the view that the game is over.
    void finishPokerGame();

    const PokerSave& pokerSave() const { return *_save; }
    /// The live state itself, for storing.
    Ptr<const PokerSave> sharedPokerSave() const { return _save; }
    const Ptr<PokerSave>& sharedPokerSave() { return _save; }
    /// By seat; null for an empty one.
    const SharedList<PlayerModel>& players() const { return _save->players; }
    /// NO_SEAT in a game without the user.
    int userIsAtSeat() const { return _save->userIsAtSeat; }
    bool isUserPlaying() const { return userIsAtSeat() != NO_SEAT; }
    int playerSeatAmount() const { return _save->tableSeatAmount; }
    int getFilledSeatsAmount() const { return static_cast<int>(_save->filledSeats.size()); }
    int totalPlayersAtStart() const;
    int currentAmountOfPlayers() const { return _save->countPlayers(); }
    const WritableList<OtherTable>& getOtherTables() const { return _save->otherTable; }
    WritableList<OtherTable>& getOtherTables() { return _save->otherTable; }

    // The hand, for the game's views and lessons. Each needs a hand that has been dealt.

    int dealerSeat() const { return _save->playerDealing; }
    /// The betting of the current street.
    const TurnObj& currentTurn() const { return _save->round().turnObj; }
    /// Whether the seat has gone all-in in this hand.
    bool isAllIn(int seat) const { return std::ranges::count(_save->round().playersAllIn_array, seat) > 0; }
    /// The stake of the hand on the table, paid or not, that nobody can match any more and so nobody can win.
    std::optional<UncalledExcess> uncalledExcess() const;
    /// How many hands the showdown tells apart, 1 when everybody else folded; 0 before it, and without a hand.
    std::size_t rankedHandCount() const { return _save->roundObj ? _save->roundObj->turnObj.winner.groups.size() : 0; }

    /// The lessons' price of the user's turn: what the user lacks to match the highest bet, without the floor of a
    /// short big blind (`chipsShortOfHighestBet`). The engine asks the user with `chipsNeededToCall` instead.
    UserActionDataVO getAskUserActionParams() const;
    /// Two cards, or none for a seat that was not dealt in.
    std::vector<CardDataVO> getPlayerCards(int seat) const;
    std::vector<CardDataVO> returnTableCards() const;
    std::vector<CardDataVO> returnPickedTableCards() const;
    /// The seat's best hand on the board dealt so far.
    BestHand getPlayerHandInfo(int seat) const;
    /// Nothing until a hand has been decided.
    const std::optional<LastPlayedHand>& lastPlayedHand() const { return _lastPlayedHand; }
    /// The strength of the seat's cards on the present street. Nothing is stored.
    std::vector<ChanceEstimate> calculateSingleChanceCalculation(int seat) const;
    const ChanceCalculatorOpti& chanceCalculator() const { return _chanceCalculator; }

private:
    void run(std::function<void()> step);
    Ptr<PokerView> requireView() const;
    bool isHandOpen() const;

    void startNewRound();
    void continueWithoutOpponents();
    void calculateAllChanceCalculation();

    void askNextPlayer();
    void askPlayer(int seat);
    void updateActivePersonIndication();
    void takeAction(int seat, PlayerAction action);
    void reportAction(int seat, const AppliedAction& applied);
    void doDelayedPlayersDecisionRequest(int seat, const AppliedAction& applied);
    void showAction(int seat, const AppliedAction& applied);

    void closeStreet(const ShowList& showCards);
    void runOutBoard();
    void requestShowOrHideCard(int seat);
    void payUncontested(int seat, bool show);
    void devideChips(ShowList showCards);

    Ptr<PokerHost> _host;
    bool _isRestored;
    Ptr<PokerSave> _save;
    ChanceCalculatorOpti _chanceCalculator;
    /// Beginner's luck.
    bool _playerShouldWin;
    std::optional<FixedCards> _fixedCards;
    std::optional<LastPlayedHand> _lastPlayedHand;

    std::deque<std::function<void()>> _steps;
    bool _isRunning = false;
};

} // namespace boxcar::poker
