/*
 * Keeps `filledSeats` in step with `players`: seating and removing both rebuild it. `countPlayers`
 * relies on its length, so a direct change to `players` needs `setFilledSeats` afterwards.
 */
#include "poker/PokerSave.hpp"

namespace boxcar::poker {

bool PokerSave::isUser(int seat) const {
    return seat != NO_SEAT && seat == userIsAtSeat && players[seat] &&
           players[seat]->playerData->type == PlayerType::USER;
}

int PokerSave::countPlayers() const {
    auto count = filledSeats.size();
    for (const auto& table : otherTable)
        count += table.players.size();
    return static_cast<int>(count);
}

void PokerSave::setPlayerModel(const std::shared_ptr<PlayerDataVO>& player, Random& random) {
    player->tableNumber = 1;
    if (player->name.empty())
        return;
    auto model = std::make_shared<PlayerModel>();
    model->init(player, random);
    // The three lists run by seat, and `at` throws for a seat beyond their ends.
    players.at(player->seat) = std::move(model);
    memory.at(player->seat) = {};
    playerBehavior.at(player->seat) = {};
    setFilledSeats();
}

// The seat's memory and moods stay until `setPlayerModel` resets them.
void PokerSave::removePlayerAtSeat(int seat) {
    players.at(seat).reset();
    setFilledSeats();
}

void PokerSave::setFilledSeats() {
    filledSeats.clear();
    for (int seat = 0; seat < std::ssize(players); ++seat)
        if (players[seat])
            filledSeats.push_back(seat);
}

} // namespace boxcar::poker
