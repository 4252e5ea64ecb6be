// How `PokerGameProxy` keeps the players' records of a game up to date with the engine, and ranks them.

#include "game/pokergame/PokerGameProxy.hpp"
#include "poker/PokerModel.hpp"

#include <algorithm>

namespace boxcar {

namespace {

/// A state that holds until the player has been ranked by it.
bool awaitsRanking(PlayerState state) {
    return state == PlayerState::DECIDED_TO_LEAVE || state == PlayerState::CHEAT_AND_WIN;
}

/// Brings the records of the seated players up to date, and returns them in seat order.
PlayerList refreshSeatedPlayers(poker::PokerSave& save, const Logger::Caller& caller) {
    const auto& round = save.round();
    PlayerList players;
    std::string trail;
    for (std::size_t seat = 0; seat < save.players.size(); ++seat) {
        trail += "i" + std::to_string(seat);
        auto& model = save.players[seat];
        if (!model)
            continue;
        auto& player = model->playerData;
        if (!player || !round.isDealtIn(player->seat)) {
            Logger::log(Logger::WARNING_LOG, caller, "ERROR!!! EMPTY PLAYERSPLAYING " + trail);
            continue;
        }
        player->bet = round.stakeOf(player->seat);
        player->chipAmount = model->chipAmount;
        if (!awaitsRanking(player->state))
            player->state = round.isPlaying(player->seat) ? PlayerState::PLAYING : PlayerState::FOLDED;
        players.emplace_back(player);
    }
    return players;
}

/// Equal stacks keep their order. A user who cheats keeps the rank that was claimed.
void rankByChips(PlayerList& players, const Ptr<PlayerDataVO>& user) {
    std::ranges::stable_sort(players, std::greater(), &PlayerDataVO::totalChips);
    if (user && user->state == PlayerState::CHEAT_AND_WIN && std::erase(players, user) > 0)
        players.insert(players.begin() + std::clamp(user->rank - 1, 0, static_cast<int>(players.size())), user);

    int rank = 0;
    for (auto& player : players) {
        player->rank = ++rank;
        if (awaitsRanking(player->state))
            player->state = PlayerState::NONE;
    }
}

} // namespace

void PokerGameProxy::updatePlayerStandings(const Logger::Caller& caller) {
    if (!_pokerModel || !_pokerModel->pokerSave().roundObj)
        return;

    auto players = refreshSeatedPlayers(*_pokerModel->sharedPokerSave(), caller);
    if (_currentRound)
        for (auto& player : _currentRound->otherTablePlayers) {
            if (!player)
                Logger::log(Logger::COMMAND_LOG, caller, "ERROR EMPTY PLAYERDATAVO");
            else if (std::ranges::count(players, player) == 0)
                players.emplace_back(player);
        }

    rankByChips(players, _userGameData);
    if (const auto user = findUser(); user && checkUserIsBusted())
        user->rank = static_cast<int>(players.size()) + 1;
}

void PokerGameProxy::rankOtherTablesBehindThisOne() {
    const auto& round = _currentRound;
    if (!round)
        return;
    auto rank = static_cast<int>(round->filledSeats.size());
    for (auto& player : round->otherTablePlayers) {
        ++rank;
        if (player)
            player->rank = rank;
    }
}

void PokerGameProxy::letUserCheatAndWin() {
    const auto& user = _userGameData;
    if (!user)
        return;
    user->rank = 1;
    user->state = PlayerState::CHEAT_AND_WIN;
}

} // namespace boxcar
