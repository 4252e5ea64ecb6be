/*
 * Builds the state of a new game from its description, and readies a stored state to be played on.
 * Both paths size the per-seat vectors to tableSeatAmount before anything looks up a seat in them.
 * A new game then divides its people by position: those within the seat count are seated, and the
 * rest go where the game type sends them.
 */
#include "poker/table/GameSetup.hpp"

#include "poker/EngineLog.hpp"
#include "poker/table/SideTables.hpp"

namespace boxcar::poker {

namespace {

void makeRoomForSeats(PokerSave& save) {
    save.players.resize(save.tableSeatAmount);
    save.memory.resize(save.tableSeatAmount);
    save.playerBehavior.resize(save.tableSeatAmount);
}

void initPlayers(PokerSave& save, PlayerList& people, Random& random) {
    // With 6 seats and 4 people, positions 4 and 5 are logged and stay empty. An empty list seats
    // nobody and logs nothing.
    for (int position = 0; !people.empty() && position < save.tableSeatAmount; ++position) {
        if (position >= std::ssize(people) || !people[position]) {
            logForEngine(Logger::WARNING_LOG, "Couldn't initialize player " + std::to_string(position) + "!",
                         "initPlayers");
            continue;
        }
        auto& person = people[position];
        ++save.startPlayerAmount;
        if (person->type == PlayerType::USER)
            save.userIsAtSeat = person->seat;
        save.setPlayerModel(person, random);
    }
}

PlayerList peopleWithoutSeat(PokerGameDataVO& game) {
    PlayerList people;
    // Starts where initPlayers stops, so nobody is placed twice: with 6 seats and 9 people,
    // positions 6 to 8 are taken.
    for (int position = game.playerSeatAmount; position < std::ssize(game.participatingPeople); ++position)
        if (auto& person = game.participatingPeople[position])
            people.emplace_back(person);
    return people;
}

/// Older saves have no seat count.
void checkOldDbCompatiblity(PokerSave& save) {
    if (save.tableSeatAmount == 0)
        save.tableSeatAmount = static_cast<int>(save.players.size());
}

} // namespace

PokerSave setPokerGame(PokerGameDataVO& game, Random& random) {
    PokerSave save{
        .type = game.type,
        .tableSeatAmount = game.playerSeatAmount,
        .blind = game.blind,
        .playerDealing = game.dealingPlayer,
        .tableType = game.type,
        .totalCash = game.totalCash,
        .subGameType = game.subGameType,
        .city = game.city,
    };
    makeRoomForSeats(save);
    // In the other game types, people beyond the seats get no place in the state.
    if (game.type == PokerGameTypes::TOURNAMENT || game.type == PokerGameTypes::WILD_CARD_TOURNAMENT)
        SideTables(save, random).form(peopleWithoutSeat(game));
    else if (game.type == PokerGameTypes::BIG_ASSET_GAME)
        save.otherPlayers = peopleWithoutSeat(game);
    initPlayers(save, game.participatingPeople, random);
    return save;
}

void restorePokerGame(PokerSave& save) {
    // Has to precede the resizing, which with a seat count of 0 would throw away the stored
    // players.
    checkOldDbCompatiblity(save);
    makeRoomForSeats(save);
    save.setFilledSeats();
    // The game may have been stored while the view was being told of the payout.
    if (save.roundObj && (save.roundObj->paid || save.roundObj->finished))
        save.roundObj->paid = save.roundObj->finished = true;
}

} // namespace boxcar::poker
