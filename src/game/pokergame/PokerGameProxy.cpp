/*
 * Holds the current game, its hand, the engine that plays it and the user's record, and answers
 * questions from them. Setup has an order: `init` registers the view bridge, `setCurrentGame`
 * supplies the game, `initPokerModel` builds the engine on it, and `startRound` takes the other
 * tables' players from that engine. Questions about bets and the street go through `hand()` and
 * fall back to zero or nothing, while those that go through `getPokerModel()` throw without an
 * engine. Saves bundle the same shared game, hand and engine state. Buy-ins, prizes and the towns
 * that players come from are worked out here too.
 */
#include "game/pokergame/PokerGameProxy.hpp"

#include "game/asset/AssetProxy.hpp"
#include "game/asset/embed/EmbedAssets.hpp"
#include "game/pokergame/PokerGameHost.hpp"
#include "game/pokergame/ai/AIViewProxy.hpp"
#include "game/pokergame/game/PokerGameSaveDataVO.hpp"
#include "game/town/townlist/TownId.hpp"
#include "game/util/MainModel.hpp"
#include "game/util/objectparser/GameSpecParserUtil.hpp"
#include "game/util/objectparser/PokerTableParserUtil.hpp"
#include "game/util/objectparser/WildCardGameSpecParserUtil.hpp"
#include "log/Logger.hpp"
#include "platform/runtime/Runtime.hpp"
#include "poker/PokerModel.hpp"
#include "poker/conf/PokerModelConf.hpp"
#include "utils/ClassRegistration.hpp"
#include "utils/global/Global.hpp"

#include <algorithm>

namespace boxcar {
namespace {

constexpr int CARD_DECK_COUNT = 9;

/// The towns that send players: all but the last, and no big asset.
constexpr int PARTICIPATING_TOWNS = TownId::GALVESTON;
// Half the width of the window of towns, so a field of up to 50 players draws on four towns.
constexpr int LEAST_REACH = 2;
/// Each of these field sizes, once passed, reaches one town further.
constexpr std::array REACH_STEPS = {50, 80, 100, 120};

constexpr Chips RANDOM_TOURNAMENT_BUY_IN = 1000;
// Indexed by place less one: a wild card for the first place, 2000 chips for the second and 1000
// for the third.
constexpr std::array<WildCardPriceDataVO, 3> RANDOM_TOURNAMENT_PRICES = {
    {{.wildCardAmount = 1}, {.chipAmount = 2000}, {.chipAmount = 1000}}};

LastHandPlayerDataVO toLastHandRow(const poker::LastHandResult& result) {
    const auto& hand = result.bestHand.foundHandCards;
    return {.foundCardAmount = hand.handCardAmount,
            .cashWon = result.cashwon,
            .rank = result.place,
            .hatId = result.hatid,
            .gender = result.gender,
            .playerId = result.playerId,
            .playerType = result.user ? PlayerType::USER : PlayerType::OPPONENT,
            .cardArray = result.holeCards,
            .handArray = {hand.all().begin(), hand.all().end()}};
}

} // namespace

void PokerGameProxy::init() {
    auto& assets = proxy<AssetProxy>();
    _data.gameSpecs = GameSpecParserUtil::parseGameSpecs(assets.getJson(EmbedAssets::PokerGameSpecs));
    _data.wildCardGameSpecs =
        WildCardGameSpecParserUtil::parseWildCardSpecs(assets.getJson(EmbedAssets::WildCardGameSpecs));

    auto& registry = Global::getInstance();
    // Both forms of `getPokerView` require this pointer, so it also marks that `init` has run.
    _data.aiGlobal = &registry;
    const auto view = create<AIViewProxy>();
    // The registry and the facade get the same view object, so the engine and the notification
    // side share its state.
    registry.set(AIViewProxy::REGISTRY_KEY, view);
    Facade::instance().registerProxy(view);
    registry.set(MainModel::REGISTRY_KEY, MainModel());
}

// Needs `setCurrentGame` first, since the engine is built on the current game. A save without a
// hand counts as no save, and the engine then starts afresh. The result of the game before is
// dropped here, so whoever shows it must read it earlier.
void PokerGameProxy::initPokerModel(const Ptr<PokerGameSaveDataVO>& pokerGameSave) {
    const bool holdsHand = pokerGameSave && pokerGameSave->pokerSave && pokerGameSave->pokerSave->roundObj;
    _pokerModel = create<poker::PokerModel>(require(_currentGame), std::make_shared<PokerGameHost>(),
                                            holdsHand ? pokerGameSave->pokerSave : nullptr);
    _pokerModel->view = share(&getPokerView());
    ClassRegistration::registerClass(_pokerModel.get());
    // Found once for each engine. After a later `setCurrentGame` this is still the record from the
    // former game, until the engine is built again.
    _userGameData = findUser();
    _data.finishedGameData.reset();
}

const poker::PokerModel& PokerGameProxy::getPokerModel() const {
    return require(_pokerModel);
}

poker::PokerModel& PokerGameProxy::getPokerModel() {
    return require(_pokerModel);
}

poker::PokerModelConf PokerGameProxy::getPokerModelConf() {
    return {};
}

AIViewProxy& PokerGameProxy::getPokerView() {
    require(_data.aiGlobal);
    return Global::getInstance().take(AIViewProxy::REGISTRY_KEY).as<AIViewProxy>();
}

const AIViewProxy& PokerGameProxy::getPokerView() const {
    return require(_data.aiGlobal).take(AIViewProxy::REGISTRY_KEY).as<AIViewProxy>();
}

// Replaces only the game. The engine, the hand and `_userGameData` stay those of the game before
// until `initPokerModel` and `startRound` follow.
void PokerGameProxy::setCurrentGame(Ptr<PokerGameDataVO> game) {
    _currentGame = std::move(game);
    _data.isUserDecideToLeaveTable = _data.userJustDecidedToLeaveTheTableNow = false;
}

// The hand must not be null, and the engine must already exist, because the players of the other
// tables are read from it.
void PokerGameProxy::startRound(Ptr<PokerRoundDataVO> round) {
    _currentRound = std::move(round);
    _data.isRoundSkipped = false;
    auto& others = _currentRound->otherTablePlayers;
    // Emptied first, so a hand that already carries a list does not get the same players twice.
    others.clear();
    for (auto& table : getPokerModel().getOtherTables())
        for (auto& player : table.players)
            if (player)
                others.emplace_back(player);
}

void PokerGameProxy::leaveTableNow() {
    // Set before the check for a user, so the wish to leave is noted even when there is no record
    // to rank.
    _data.userJustDecidedToLeaveTheTableNow = true;
    const auto& user = _userGameData;
    if (!user)
        return;
    // `updatePlayerStandings` leaves this state alone while it refreshes the records, and resets
    // it to `NONE` once it has ranked the user.
    user->state = PlayerState::DECIDED_TO_LEAVE;
    // With 6 filled seats and 12 players at other tables, the user gets rank 18. Without a hand
    // the old rank stays.
    if (const auto& round = _currentRound)
        user->rank = static_cast<int>(round->filledSeats.size() + round->otherTablePlayers.size());
}

void PokerGameProxy::addDealerCardToRoundData(const CardDataVO& cardData) {
    require(_currentRound).dealerCardList.push_back(cardData);
}

ConstPlayerList PokerGameProxy::getPlayerListFromCurrentGame() const {
    return _currentGame
               ? ConstPlayerList(_currentGame->participatingPeople.begin(), _currentGame->participatingPeople.end())
               : ConstPlayerList();
}

Ptr<PlayerDataVO> PokerGameProxy::findUser() const {
    if (_currentGame)
        for (auto& player : _currentGame->participatingPeople)
            if (player && player->type == PlayerType::USER)
                return player;
    return nullptr;
}

Ptr<const PlayerDataVO> PokerGameProxy::getUserData() const {
    return findUser();
}

int PokerGameProxy::getUserSeat() const {
    return getPokerModel().userIsAtSeat();
}

// Compares the seat stored in each record instead of using the id as an index, so an id out of
// range gives null and does not throw.
Ptr<const PlayerDataVO> PokerGameProxy::getPlayerFromSeat(int seatId) const {
    for (const auto& player : getPokerModel().players())
        if (player && player->playerData && player->playerData->seat == seatId)
            return player->playerData;
    return nullptr;
}

Chips PokerGameProxy::getUserChipAmount() const {
    return require(getPokerModel().players().at(getUserSeat())).chipAmount;
}

bool PokerGameProxy::checkUserIsBusted() const {
    return !getPokerModel().pokerSave().isUser(getUserSeat());
}

bool PokerGameProxy::isPlayerInList(const std::vector<PokerGameWinnerDataVO>& list, int playerSeatId) const {
    // The engine is asked only for `NO_SEAT`, so a given seat can be looked up without one.
    const int seat = playerSeatId == NO_SEAT ? getUserSeat() : playerSeatId;
    return std::ranges::count(list, seat, &PokerGameWinnerDataVO::seatId) > 0;
}

PokerPlayerCards PokerGameProxy::getPlayerCardsBySeatId(int seatId) const {
    if (!_pokerModel)
        Logger::log(Logger::WARNING_LOG, this, "getPlayerCardsBySeatId #1 missing player.");
    else if (const auto cards = _pokerModel->getPlayerCards(seatId); cards.size() == 2)
        return {cards[0], cards[1]};
    // Reached for any count of cards other than two. Without an engine it follows the first
    // warning, so that case logs both.
    Logger::log(Logger::WARNING_LOG, this, "getPlayerCardsBySeatId #2 missing playercards.");
    return {};
}

bool PokerGameProxy::getPlayerCardDataExists() const {
    const auto& round = getPokerModel().pokerSave().roundObj;
    return round && !round->playerCard.empty();
}

std::vector<int> PokerGameProxy::getCurrentGameHandIndex() const {
    const auto& model = getPokerModel();
    // Hole cards and board are judged as one set: on the flop that makes 2 + 3 = 5 cards.
    auto cards = model.getPlayerCards(getUserSeat());
    std::ranges::copy(model.returnTableCards(), std::back_inserter(cards));
    return poker::ChanceCalculatorOpti::getBestHand(cards).foundHand.toList();
}

std::optional<LastHandDataVO> PokerGameProxy::getLastPlayedHand() const {
    const auto& played = getPokerModel().lastPlayedHand();
    if (!played)
        return std::nullopt;
    LastHandDataVO lastHand{.cards = played->tableCards};
    std::ranges::transform(played->results, std::back_inserter(lastHand.players), toLastHandRow);
    return lastHand;
}

void PokerGameProxy::showHideCardsResult(bool showResult) {
    getPokerModel().showHideResult(showResult);
}

// Checks the game as well as the engine, because `clearCurrentPokerGame` drops the game and leaves
// the engine standing; the bets then read as zero. The pointer leads into the engine's state, so
// use it at once and do not keep it.
const poker::RoundObj* PokerGameProxy::hand() const {
    if (!_currentGame || !_pokerModel)
        return nullptr;
    const auto& round = _pokerModel->pokerSave().roundObj;
    return round ? &*round : nullptr;
}

Chips PokerGameProxy::getCurrentGameRaisedBet() const {
    // A highest bet of 300 after a previous one of 100 gives a raise of 200. A negative difference
    // counts as 0.
    return hand() ? std::max(0, hand()->turnObj.highestBet - hand()->turnObj.previousHighestBet) : 0;
}

Chips PokerGameProxy::getCurrentGameRelevantBet() const {
    return hand() ? hand()->referenceBlind() : 0;
}

Chips PokerGameProxy::getCurrentGameTotalTableBet() const {
    return hand() ? hand()->totalTableBet : 0;
}

Chips PokerGameProxy::getCurrentGameUserBetAtSeat(int seatId) const {
    return hand() ? hand()->stakeOf(seatId) : 0;
}

std::optional<Street> PokerGameProxy::getCurrentGameState() const {
    return hand() ? std::optional(hand()->state) : std::nullopt;
}

int PokerGameProxy::getCurrentGamePlayersAllInAmount() const {
    return hand() ? hand()->playersAllInAmount : 0;
}

bool PokerGameProxy::getCurrentGameIsUserAllIn() const {
    return hand() && hand()->allin;
}

bool PokerGameProxy::areSeatCardsOpen(int seatId) const {
    const auto peek = getPlayerCheatDataBySeatId(seatId);
    // A record of a peek alone is not enough: with no card opened yet, the seat still counts as
    // closed.
    return peek && peek->openedCardCount > 0;
}

std::optional<PlayerCheatDataVO> PokerGameProxy::getPlayerCheatDataBySeatId(int seatId) const {
    if (_currentGame)
        for (const auto& peek : _currentGame->cheatUsedPlayerDatas)
            if (peek.seatId == seatId)
                return peek;
    return std::nullopt;
}

int PokerGameProxy::getOpenedCardCountWithCheat() const {
    int opened = 0;
    if (_currentGame)
        for (const auto& peek : _currentGame->cheatUsedPlayerDatas)
            opened += peek.openedCardCount;
    return opened;
}

bool PokerGameProxy::isGameFromScenario() const {
    return _currentGame && !_data.isQuickPokerModeOn && _currentGame->type != PokerGameTypes::TUTORIAL_GAME;
}

// For a scenario game each call makes a new save object and keeps it as the one to load. It points
// to the live game, hand and engine state, so play that goes on shows in it too. A scenario game
// needs its engine by then, or this throws. A lesson or quick game returns null but leaves the
// stored save untouched.
Ptr<PokerGameSaveDataVO> PokerGameProxy::getPokerGameSaveData() {
    if (isGameFromScenario())
        _saveDataForLoad = std::make_shared<PokerGameSaveDataVO>(
            PokerGameSaveDataVO{_currentGame, _currentRound, getPokerModel().sharedPokerSave()});
    else if (_currentGame)
        return nullptr;
    return _saveDataForLoad;
}

void PokerGameProxy::setSaveDataForLoad(Ptr<PokerGameSaveDataVO> saveData, bool isDifficult) {
    _saveDataForLoad = std::move(saveData);
    _isDifficult = isDifficult;
}

TableDataVO PokerGameProxy::getTable(TableTypes JSONName) {
    return PokerTableParserUtil::parseTableDataVO(proxy<AssetProxy>().getJson(toText(JSONName)));
}

int PokerGameProxy::getCardDeckIdByTownId(int id) {
    switch (id) {
    case TownId::DALLAS: return 0;
    case TownId::EL_PASO: return 3;
    case TownId::SAN_ANTONIO: return 4;
    case TownId::FORT_STOCKTON: return 6;
    // Drawn anew at each call, so a caller that wants the same backs throughout a game must keep
    // the id.
    default: return Runtime::instance().random().below(CARD_DECK_COUNT);
    }
}

std::vector<int> PokerGameProxy::getPossibleParticipatingCityIds(int currentCityId, int totalPlayer,
                                                                 int currentCitySensivity) {
    // Only sizes strictly above a step count: a field of 80 passes one step and reaches 3 towns, a
    // field of 81 passes two and reaches 4.
    const auto stepsPassed = std::ranges::count_if(REACH_STEPS, [&](int field) { return totalPlayer > field; });
    const int reach = LEAST_REACH + static_cast<int>(stepsPassed);
    // At either end of the list the window keeps its width.
    const int first = std::clamp(currentCityId - reach, 0, PARTICIPATING_TOWNS - 2 * reach);

    std::vector<int> ids;
    // Repeats act as weights for a caller that draws evenly from the list: 8 towns with a
    // sensitivity of 2 give 9 entries. A sensitivity below 1 still lists the town once. A current
    // town that sends no players lies past the window and is not listed.
    for (int id = first; id < first + 2 * reach; ++id)
        ids.insert(ids.end(), id == currentCityId ? std::max(1, currentCitySensivity) : 1, id);
    return ids;
}

const GameSpec* PokerGameProxy::getGameSpec(int level) const {
    // Levels 0 and 1 both give index 0, and level 2 gives index 1. A negative level gives a
    // negative index, which the range check turns into null.
    const int index = level == 0 ? 0 : level - 1;
    return index >= 0 && index < std::ssize(_data.gameSpecs) ? &_data.gameSpecs[index] : nullptr;
}

const WildCardGameSpec* PokerGameProxy::getWildCardGameSpec(int cityId) const {
    const auto found = _data.wildCardGameSpecs.find(cityId);
    return found == _data.wildCardGameSpecs.end() ? nullptr : &found->second;
}

Chips PokerGameProxy::getRandomTournamentBuyIn() {
    return RANDOM_TOURNAMENT_BUY_IN;
}

Chips PokerGameProxy::getTournamentPriceAmount(int place, Chips buyIn, int totalPlayer) {
    const auto shares = getPokerModelConf().winAmountPerc(totalPlayer);
    // Must come before the lookup, as `place - 1` is used as an index. An empty table of shares
    // rejects every place.
    if (place < 1 || place > std::ssize(shares))
        return 0;
    // The cast comes first, so the whole product is formed in floating point and a large field
    // with a high buy-in cannot overflow an integer. For example, 9 players at 200 with a share of
    // 50 percent give 900.
    return toInt(static_cast<double>(totalPlayer) * buyIn * (shares[place - 1] / 100.0));
}

WildCardPriceDataVO PokerGameProxy::getRandomTournamentPriceAmount(int place) {
    const bool isPaid = place >= 1 && place <= std::ssize(RANDOM_TOURNAMENT_PRICES);
    return isPaid ? RANDOM_TOURNAMENT_PRICES[place - 1] : WildCardPriceDataVO();
}

} // namespace boxcar
