#pragma once

#include "game/pokergame/PokerGameProxyDataVO.hpp"
#include "game/pokergame/ai/PokerRoundCompleteDataVO.hpp"
#include "game/pokergame/lasthand/LastHandDataVO.hpp"
#include "log/Logger.hpp"
#include "platform/mvc/Proxy.hpp"
#include "records/Street.hpp"

namespace boxcar {

class AIViewProxy;

namespace poker {
struct PokerModelConf;
struct RoundObj;
} // namespace poker

/// The model of poker play: the current game, its hand and its engine, and the answers that the commands, the room
/// and the lessons need about them. What asks the engine throws until a game has been created.
class PokerGameProxy final : public Proxy {
public:
    static constexpr std::string_view NAME = "PokerGameProxy";

    PokerGameProxy() : Proxy(NAME) {}

    /// To read. What callers change goes through the operations below.
    const PokerGameProxyDataVO& proxyData() const { return _data; }

    /// Reads the game specifications and registers the view bridge. Once per run, before the first game.
    void init();
    /// Builds the engine of the current game, from the save if that holds a hand.
    void initPokerModel(const Ptr<PokerGameSaveDataVO>& pokerGameSave = nullptr);
    bool hasPokerModel() const { return _pokerModel != nullptr; }
    const poker::PokerModel& getPokerModel() const;
    poker::PokerModel& getPokerModel();
    static poker::PokerModelConf getPokerModelConf();
    /// Throws before `init`.
    AIViewProxy& getPokerView();
    const AIViewProxy& getPokerView() const;

    // Who decides

    /// A lesson's script, not the engine, decides what happens after each move while this is on.
    void letLessonDecide(bool lessonDecides) { _data.useAIForDecisions = !lessonDecides; }
    bool isLessonDeciding() const { return !_data.useAIForDecisions; }

    // The game and its hand

    /// Makes the game current and forgets a wish to leave, which was about the game before.
    void setCurrentGame(Ptr<PokerGameDataVO> game);
    /// Makes the hand current, with the players of the other tables, and ends a fold-and-skip.
    void startRound(Ptr<PokerRoundDataVO> round);
    /// A quick game is neither saved nor charged.
    void setQuickPokerModeOn(bool isOn) { _data.isQuickPokerModeOn = isOn; }
    /// The user folded and skips: the rest of the hand runs without delays.
    void skipRound() { _data.isRoundSkipped = true; }

    /// Null without a game.
    Ptr<const PokerGameDataVO> getPokerGameData() const { return _currentGame; }
    /// Null before the run's first hand.
    Ptr<const PokerRoundDataVO> getRoundData() const { return _currentRound; }
    /// The same as `getRoundData`, under the name that the hand's other queries share; nothing calls it yet.
    Ptr<const PokerRoundDataVO> getCurrentRoundData() const { return getRoundData(); }
    void addDealerCardToRoundData(const CardDataVO& cardData);
    void clearCurrentPokerGame() { _currentGame = nullptr; }
    ConstPlayerList getPlayerListFromCurrentGame() const;
    int getTotalPlayerOfCurrentGame() const { return _currentGame ? _currentGame->totalPlayer : 0; }
    /// The same count, under a second name; nothing calls either yet.
    int getCurrentPlayerCountOfCurrentGame() const { return getTotalPlayerOfCurrentGame(); }
    Ptr<const PlayerDataVO> getDealerData() const { return require(_currentGame).dealer; }
    /// Null in a game without the user.
    Ptr<const PlayerDataVO> getUserData() const;
    /// The user's record as the current engine was built; null before, and in a game without the user.
    Ptr<const PlayerDataVO> getUserGameData() const { return _userGameData; }
    /// To stake the user's houses.
    const Ptr<PlayerDataVO>& getUserGameData() { return _userGameData; }

    // The players' records

    /// Brings the seated players' chips, bets and states up to date from the engine, and ranks everybody in the game
    /// by chips. A busted user comes last. `caller` signs the warnings about a record that is missing.
    void updatePlayerStandings(const Logger::Caller& caller);
    /// The players of the other tables follow the seated ones, in the order of their tables.
    void rankOtherTablesBehindThisOne();
    /// The user wins the game on the spot, and takes first place.
    void letUserCheatAndWin();
    /// A new hand has no peeked cards.
    void forgetPeeks() { require(_currentGame).cheatUsedPlayerDatas.clear(); }

    // Seats

    int getUserSeat() const;
    /// Null for an empty seat, and for the dealer's.
    Ptr<const PlayerDataVO> getPlayerFromSeat(int seatId) const;
    /// The user's stack as the engine counts it; throws once the user is busted.
    Chips getUserChipAmount() const;
    /// Whether the user's seat is empty or somebody else's.
    bool checkUserIsBusted() const;
    /// Without a seat, looks for the user's.
    bool isPlayerInList(const std::vector<PokerGameWinnerDataVO>& list, int playerSeatId = NO_SEAT) const;

    // Cards

    /// For a seat without cards it warns, and gives two blank cards.
    PokerPlayerCards getPlayerCardsBySeatId(int seatId) const;
    /// Whether the current game has dealt hole cards yet.
    bool getPlayerCardDataExists() const;
    /// The engine's ranking list of the user's best hand; empty without cards.
    std::vector<int> getCurrentGameHandIndex() const;
    /// Nothing until a hand of this game has been decided.
    std::optional<LastHandDataVO> getLastPlayedHand() const;
    /// The user's answer to `ASK_SHOW_HIDE_CARDS`.
    void showHideCardsResult(bool showResult);

    // Bets and street: zero or nothing while there is no hand

    /// The size of the street's last raise.
    Chips getCurrentGameRaisedBet() const;
    /// The hand's reference bet, at least the big blind.
    Chips getCurrentGameRelevantBet() const;
    Chips getCurrentGameTotalTableBet() const;
    Chips getCurrentGameUserBetAtSeat(int seatId) const;
    std::optional<Street> getCurrentGameState() const;
    int getCurrentGamePlayersAllInAmount() const;
    bool getCurrentGameIsUserAllIn() const;

    // Peeked cards

    bool areSeatCardsOpen(int seatId) const;
    std::optional<PlayerCheatDataVO> getPlayerCheatDataBySeatId(int seatId) const;
    int getOpenedCardCountWithCheat() const;

    // Saving and finishing

    /// Whether there is a game that costs a buy-in and is saved: neither a lesson nor a quick game.
    bool isGameFromScenario() const;
    /// What the account should store: a running scenario game, null for any other game, and the game that was
    /// loaded while there is none.
    Ptr<PokerGameSaveDataVO> getPokerGameSaveData();
    void setSaveDataForLoad(Ptr<PokerGameSaveDataVO> saveData, bool isDifficult);
    /// The game can no longer be loaded.
    void dropSaveDataForLoad() { _saveDataForLoad = nullptr; }
    Ptr<const PokerGameSaveDataVO> getSaveDataForLoad() const { return _saveDataForLoad; }
    const std::optional<PokerGameFinishDataVO>& getFinishedPokerData() const { return _data.finishedGameData; }
    void setFinishedPokerData(PokerGameFinishDataVO finish) { _data.finishedGameData = std::move(finish); }
    void resetFinishedPokerData() { _data.finishedGameData.reset(); }
    /// The game is over; its finish message waits until the trophies are done.
    void markReadyToLeaveRoom() { _data.isReadyToLeaveRoom = true; }
    /// Whether the finish message was due, which it is then no longer.
    bool takeReadyToLeaveRoom() { return std::exchange(_data.isReadyToLeaveRoom, false); }

    // Leaving

    /// The user leaves when the next hand starts.
    void leaveWhenRoundIsOver() { _data.isUserDecideToLeaveTable = true; }
    /// The user leaves in the middle of the game, and is ranked behind everybody still seated.
    void leaveTableNow();

    // Setting a game up

    static TableDataVO getTable(TableTypes JSONName);
    /// Four towns have card backs of their own; any other id draws one.
    static int getCardDeckIdByTownId(int id);
    /// The towns around the given one that a field of that size may come from; the town itself is listed
    /// `currentCitySensivity` times.
    static std::vector<int> getPossibleParticipatingCityIds(int currentCityId, int totalPlayer,
                                                            int currentCitySensivity = 2);

    // Buy-ins and prizes

    /// Levels count from 1, and 0 gives the first too. Null for a level that there is not.
    const GameSpec* getGameSpec(int level) const;
    /// Null for a town without a wild-card tournament.
    const WildCardGameSpec* getWildCardGameSpec(int cityId) const;
    Chips getTournamentBuyIn(const TournamentGameSpec& spec) const { return buyIn(spec.buyInMin, spec.buyInMax); }
    Chips getCashBuyIn(const CashGameSpec& spec) const { return buyIn(spec.buyInMin, spec.buyInMax); }
    static Chips getTransportBuyIn(const TransportGameSpec& spec) { return spec.buy; }
    static Chips getRandomTournamentBuyIn();
    /// 0 for a place, or a field, that the payout table does not have.
    static Chips getTournamentPriceAmount(int place, Chips buyIn, int totalPlayer);
    static WildCardPriceDataVO getRandomTournamentPriceAmount(int place);
    static Chips getCashPriceAmount(Chips buyIn, int totalPlayer) { return buyIn * totalPlayer; }

private:
    Ptr<PlayerDataVO> findUser() const;
    /// The engine's hand; null without a game, and before its first deal.
    const poker::RoundObj* hand() const;
    Chips buyIn(Chips least, Chips most) const { return _isDifficult ? most : (least + most) / 2; }

    PokerGameProxyDataVO _data;
    // Every lesson replaces the game, its dealer and its engine while the room stays, so callers ask for them each
    // time.
    Ptr<poker::PokerModel> _pokerModel;
    Ptr<PokerGameDataVO> _currentGame;
    /// The hand in progress, or the last one started.
    Ptr<PokerRoundDataVO> _currentRound;
    /// The user's record in the current game, as the engine was built.
    Ptr<PlayerDataVO> _userGameData;
    /// The account's saved game, or the last save made.
    Ptr<PokerGameSaveDataVO> _saveDataForLoad;
    bool _isDifficult = false;
};

} // namespace boxcar
