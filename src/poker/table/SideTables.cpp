/*
 * Simulates the tables away from the user with chip counts alone. `increaseOtherTableActions` runs
 * each table's countdown, and when one runs out a player is dropped and the chips go to those who
 * remain. After a hand at the user's table, `finishHand` shifts chips between two players of each
 * table, drops empty tables and carries out the moves that `equalizeTables` plans. A table's
 * `stack` should stay equal to the chips of its players, so code that moves a player or chips has
 * to keep both in step.
 */
#include "poker/table/SideTables.hpp"

#include "base/Numbers.hpp"
#include "base/Random.hpp"
#include "poker/EngineLog.hpp"
#include "poker/conf/PokerModelConf.hpp"
#include "poker/table/HandEnd.hpp"

namespace boxcar::poker {

namespace {

constexpr int FIRST_SIDE_TABLE_NUMBER = 2;
/// A countdown beyond so many actions for each player is shortened.
constexpr int LONG_WAIT_PER_PLAYER = 60;

int sizeOf(const OtherTable& table) {
    return static_cast<int>(table.players.size());
}

// `leave` is the counterpart: both change `stack` by the player's `chipAmount`, which therefore
// has to be up to date before the call.
void join(OtherTable& table, std::shared_ptr<PlayerDataVO> player) {
    player->tableNumber = table.tableNumber;
    table.stack += player->chipAmount;
    table.players.push_back(std::move(player));
}

std::shared_ptr<PlayerDataVO> leave(OtherTable& table, int position) {
    auto player = table.players.at(position);
    table.players.erase(table.players.begin() + position);
    table.stack -= player->chipAmount;
    return player;
}

// `stack` needs no change here, because those removed hold no chips.
void removeBroke(OtherTable& table) {
    std::erase_if(table.players, [](const auto& player) { return player->chipAmount == 0; });
}

/// The lowest empty seat of the user's table, or NO_SEAT.
int findMovingPlayerFreeSpace(const PokerSave& save) {
    const auto seat = std::ranges::find_if(save.players, [](const auto& player) { return !player; });
    return seat == save.players.end() ? NO_SEAT : static_cast<int>(seat - save.players.begin());
}

/// The user stays, and so does anybody whom the view has yet to push chips to. NO_SEAT when that is everybody.
int findMovingPlayerMovablePlayer(const PokerSave& save, const std::vector<Payee>& payees) {
    for (const int seat : save.filledSeats)
        if (!save.isUser(seat) && std::ranges::count(payees, seat, &Payee::id) == 0)
            return seat;
    return NO_SEAT;
}

} // namespace

void SideTables::form(PlayerList people) {
    const int seats = _save.tableSeatAmount;
    // With 8 seats, 20 people make tables 2 and 3, and the last 4 are left out. The test of
    // `seats` also prevents an endless loop, since `first` would not advance by 0.
    for (int first = 0; seats > 0 && first + seats <= std::ssize(people); first += seats) {
        auto& table = _save.otherTable.emplace_back();
        table.tableNumber = FIRST_SIDE_TABLE_NUMBER + first / seats;
        for (auto& person : std::span(people).subspan(first, seats))
            join(table, person);
        _save.startPlayerAmount += seats;
        drawCountdown(table);
        shareOutEvenly(table);
    }
}

// A countdown of 1 runs out now and is drawn again; 0 means that the table has none and stays as
// it is.
void SideTables::increaseOtherTableActions() {
    for (auto& table : _save.otherTable) {
        if (table.nextTableAction == 1)
            adjustOtherTable(table);
        else if (table.nextTableAction > 1)
            --table.nextTableAction;
    }
}

void SideTables::finishHand(HandResult& result) {
    auto& tables = _save.otherTable;
    for (auto& table : tables)
        devideOtherTableMoney(table);
    // The sizes below are matched to tables by index, so empty ones have to go before the plan is
    // made. While the moves run no table may be removed, or the later indexes would point at the
    // wrong one; tables emptied by the moves are dropped at the end.
    dropEmptyTables();
    if (tables.empty())
        return;

    // Entry 0 is the user's table, so side table i has index i + 1 in the plan. This is why the
    // moves below subtract 1.
    std::vector sizes{static_cast<int>(_save.filledSeats.size())};
    std::ranges::transform(tables, std::back_inserter(sizes), sizeOf);
    for (const auto move : equalizeTables(sizes))
        procesmoveArraysMove(move, result);
    dropEmptyTables();
}

std::shared_ptr<PlayerDataVO> SideTables::addOtherOpponenttoGame() {
    // The search runs down from the highest seat and stops at 0 even if that is taken, hence the
    // check after it. Both that check and `at(0)` on the waiting list throw before anything has
    // been changed.
    int seat = _save.tableSeatAmount - 1;
    while (seat > 0 && _save.players[seat])
        --seat;
    if (_save.players.at(seat))
        throw std::logic_error("Seat " + std::to_string(seat) + " is not empty");

    auto player = _save.otherPlayers.at(0);
    _save.otherPlayers.erase(_save.otherPlayers.begin());
    player->seat = seat;
    _save.setPlayerModel(player, _random);
    return player;
}

/// The table loses its first player, unless that one has nobody to lose to.
void SideTables::adjustOtherTable(OtherTable& table) {
    if (sizeOf(table) > 1) {
        const Chips lost = table.players.front()->chipAmount;
        // Erased directly and not through `leave`: the lost chips stay at the table and are handed
        // to the others by the next call, so `stack` must not drop.
        table.players.erase(table.players.begin());
        devideOtherTableMoney(table, lost);
    }
    drawCountdown(table);
}

/// Deep stacks and full tables last longer.
void SideTables::drawCountdown(OtherTable& table) {
    const double luck = _random.next();
    const int players = sizeOf(table);
    // Between one and just under four times the number of players: 8 players give 8 to 31.
    const int crowd = players + _random.below(3 * players);
    table.nextTableAction = 0;
    // Without a further blind level the countdown stays 0, and the table loses no more players
    // this way.
    if (!PokerModelConf::hasLevel(_save.blind + 1))
        return;

    const double nextBigBlind = PokerModelConf::bigBlind(_save.blind + 1);
    const int actions = toInt(std::ceil(1.5 * std::sqrt(luck * table.stack / nextBigBlind * crowd)));
    // A third of the excess is cut off. For 2 players the limit is 120, so 150 actions become 150
    // - 30 / 3 = 140.
    table.nextTableAction = actions - std::max(actions - LONG_WAIT_PER_PLAYER * players, 0) / 3;
}

// A stack of 1003 among 4 players gives 250 three times and 253 to the last. If there are fewer
// chips than players, those left with 0 are removed.
void SideTables::shareOutEvenly(OtherTable& table) {
    for (auto& player : table.players)
        player->chipAmount = table.stack / sizeOf(table);
    table.players.back()->chipAmount += table.stack % sizeOf(table);
    removeBroke(table);
}

/// Two players pool their chips, and the first takes a quarter to three quarters of them.
void SideTables::devideOtherTableMoney(OtherTable& table, Chips chipsFromLoser) {
    // A sole survivor takes the loser's chips whole; there is nobody to pool with.
    if (sizeOf(table) == 1)
        table.players.front()->chipAmount += chipsFromLoser;
    if (sizeOf(table) < 2)
        return;

    const int first = _random.below(sizeOf(table));
    const int other = _random.below(sizeOf(table) - 1);
    auto& firstChips = table.players[first]->chipAmount;
    // `other` is drawn from one seat fewer and skips over `first`, so the two always differ: with
    // `first` 1, a draw of 1 means position 2.
    auto& secondChips = table.players[other < first ? other : other + 1]->chipAmount;
    const Chips pool = firstChips + secondChips + chipsFromLoser;
    const int percent = 50 + _random.below(100);
    // The percentage applies to half the pool. A pool of 1000 gives the first player 500 / 100 x
    // 50 = 250 at the least and 745 at the most. The second gets the exact rest, so rounding loses
    // no chips, and a player left with 0 is removed.
    firstChips = toInt(std::floor(std::floor(pool / 2.0) / 100 * percent));
    secondChips = pool - firstChips;
    removeBroke(table);
}

void SideTables::procesmoveArraysMove(TableMove move, HandResult& result) {
    auto& tables = _save.otherTable;
    const auto [from, to] = move;
    if (to == 0)
        addPlayersFromOtherTable(tables[from - 1], from, result);
    else if (from == 0)
        moveFromUsersTable(tables[to - 1], to, result);
    else
        join(tables[to - 1], leave(tables[from - 1], sizeOf(tables[from - 1]) - 1));
}

// Without a free seat the planned move is simply dropped and the player stays at the side table.
// The newcomer is reported only if the seat is filled after `setPlayerModel`.
void SideTables::addPlayersFromOtherTable(OtherTable& from, int fromIndex, HandResult& result) {
    const int seat = findMovingPlayerFreeSpace(_save);
    if (seat == NO_SEAT)
        return;

    const auto player = leave(from, _random.below(sizeOf(from)));
    player->seat = seat;
    _save.setPlayerModel(player, _random);
    if (_save.players[seat])
        result.newcomers.push_back(player);
    logForEngine(Logger::CHECKPOINT_LOG,
                 "added player to seat " + std::to_string(seat) + " from table " + std::to_string(fromIndex) +
                     ", playerIniObjOT.id=" + std::to_string(player->id) + ", playerIniObjOT.name=" + player->name);
}

void SideTables::moveFromUsersTable(OtherTable& to, int toIndex, HandResult& result) {
    const int seat = findMovingPlayerMovablePlayer(_save, result.payees);
    if (seat == NO_SEAT)
        return;

    auto& player = *_save.players[seat];
    // `join` adds the chips of `playerData` to the other table's stack, so the current count from
    // the seat is copied there first. The seat is emptied only afterwards, because `player` refers
    // to what it holds.
    player.playerData->chipAmount = player.chipAmount;
    player.playerData->bet = 0;
    join(to, player.playerData);
    result.leavers.push_back(leaveTable(_save, seat, LeaveReason::SWITCH));
    logForEngine(Logger::CHECKPOINT_LOG, "Player added from our table to another -> " + std::to_string(toIndex));
}

void SideTables::dropEmptyTables() {
    std::erase_if(_save.otherTable, [](const OtherTable& table) { return table.players.empty(); });
}

} // namespace boxcar::poker
