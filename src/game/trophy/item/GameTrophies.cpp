/*
 * Judges trophies that depend on a game's start and result or on counts carried from hand to hand.
 * Game hooks note the conditions and the final place, round hooks keep the counts, and check()
 * combines what they left behind. How long a flag lives is part of each rule: some are cleared
 * when a game starts, while others outlast it until reset().
 */
#include "game/trophy/item/GameTrophies.hpp"

#include "log/Logger.hpp"

namespace boxcar {
namespace {

constexpr int PODIUM_PLACES = 3;
constexpr int BIG_TOURNAMENT_PLAYERS = 24;
constexpr int TIGHT_HANDS = 10;
constexpr int BRAVE_BUSTS = 3;

bool putsChipsIn(DecisionType action) {
    using enum DecisionType;
    return action == CALL || action == BET || action == RAISE || action == ALL_IN;
}

} // namespace

void BasePlaceInTrophyItem::onGameInfo(const GameInfoParamVO& game) {
    // Drops the last game's placing, which would otherwise satisfy check() as soon as the next
    // tournament starts.
    reset();
    _isInTournament = game.gameType == PokerGameTypes::TOURNAMENT;
}

void BasePlaceInTrophyItem::onGameResult(const GameResultParamVO& result) {
    const auto& finish = result.finishData;
    _isPlacedIn = result.placeIn == _place;
    // A fifth place that won no chips but a wild card still counts.
    _winnedAmount = _place <= PODIUM_PLACES || finish.chipsWonAmount > 0 || finish.wildCardWonAmount > 0;
}

void BaseCertificate::update(TrophyActionType action, const BaseActionTypeParamVO* actionParamData) {
    // Replaces the base dispatch, whose cast would throw, so that a bad record only leads to a
    // warning.
    if (action == TrophyActionType::GAME_INFO) {
        const auto* game = dynamic_cast<const GameInfoParamVO*>(actionParamData);
        if (!game || !game->townData)
            return warnIncomplete("GameInfo", actionParamData);
        _isInAsset = game->townData->id == _townId;
        _winned = false;
    } else if (action == TrophyActionType::GAME_RESULT) {
        const auto* result = dynamic_cast<const GameResultParamVO*>(actionParamData);
        if (!result)
            return warnIncomplete("GameResult", actionParamData);
        _winned = result->placeIn == 1;
    }
}

void BaseCertificate::warnIncomplete(std::string_view action, const BaseActionTypeParamVO* record) const {
    Logger::log(Logger::WARNING_LOG, this,
                std::string(action) + " is incomplete actionParamData:" + Logger::Caller(record).text, "_update");
}

void BaseBustX::onRoundResult(const RoundResultParamVO& result) {
    // The total must land on the target: at 24, a won hand with two busts gives 26 and passes over
    // 25. A hand not won starts again from 0.
    _bustedPlayerCount = result.winned ? _bustedPlayerCount + result.bustedPlayerCount : 0;
}

void BigTournament::onGameInfo(const GameInfoParamVO& game) {
    _isTournament = game.gameType == PokerGameTypes::TOURNAMENT;
    _againstPlayer = game.playerCount >= BIG_TOURNAMENT_PLAYERS;
    // Without this, an earlier win would count for the game that is just starting.
    _winned = false;
}

void Comeback::onRoundResult(const RoundResultParamVO& result) {
    const auto own = result.seatStates.find(result.userSeatId);
    // Set but not cleared here, so the shortage is remembered across later hands and games.
    if (own != result.seatStates.end() && own->second == PokerPlayerStates::NEED_CHIPS)
        _isNeedChipStatus = true;
}

bool TightPlayer::check() const {
    // Since reset() zeroes the count once the trophy is counted, twenty such hands in a row can
    // earn it twice.
    return _notLosingChipRoundCount == TIGHT_HANDS;
}

void TightPlayer::reset() {
    _notLosingChipRoundCount = 0;
    _bettedAnyChip = false;
}

void TightPlayer::onRoundInfo(const RoundInfoParamVO& round) {
    // A blind is a forced bet but still chips at risk. The assignment also clears the flag of the
    // previous hand.
    _bettedAnyChip =
        round.userSeatId == round.roundData.smallBlindSeat || round.userSeatId == round.roundData.bigBlindSeat;
}

void TightPlayer::onPlayerAction(const PlayerActionParamVO& action) {
    if (action.decisionData.playerIndex == action.userSeatId && putsChipsIn(action.decisionData.action))
        _bettedAnyChip = true;
}

void TightPlayer::onRoundResult(const RoundResultParamVO& result) {
    // Folding without a bet extends the run just as a win does.
    _notLosingChipRoundCount = result.winned || !_bettedAnyChip ? _notLosingChipRoundCount + 1 : 0;
}

void BravePlayer::onRoundResult(const RoundResultParamVO& result) {
    _bustedPlayers = result.bustedPlayerCount == BRAVE_BUSTS;
    _winned = result.winned;
}

} // namespace boxcar
