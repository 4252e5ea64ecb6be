/*
 * Implements the scripted dice, the hand-wound host and the helpers that build a game and read its
 * stacks.
 */
#include "poker/support/TestTable.hpp"

namespace boxcar::test {

double ScriptedRandom::next() {
    if (draws.empty())
        return _seeded.next();
    const double draw = draws.front();
    draws.pop_front();
    return draw;
}

void TestHost::delayedCallInMS(Owner owner, double milliseconds, std::function<void()> call) {
    delayedCalls.push_back({std::move(owner), milliseconds, std::move(call)});
}

void TestHost::runDelayedCalls() {
    // The queue is emptied before the calls run, so what they schedule waits for the next run and
    // cannot disturb this loop. Delays are ignored, and a call whose owner is gone is dropped.
    for (const auto& delayed : std::exchange(delayedCalls, {}))
        if (const auto owner = delayed.owner.retain())
            delayed.call();
}

PokerGameDataVO makeGame(const std::vector<Chips>& stacks, int button, int userSeat) {
    const auto seats = static_cast<int>(stacks.size());
    // The engine moves the button on before it deals, so it starts one seat back: button 0 is
    // stored as -1.
    PokerGameDataVO game{.playerSeatAmount = seats, .totalPlayer = seats, .blind = 2, .dealingPlayer = button - 1};
    for (int seat = 0; seat < seats; ++seat)
        game.participatingPeople.push_back(std::make_shared<PlayerDataVO>(PlayerDataVO{
            .id = seat,
            .name = "Player " + std::to_string(seat),
            .type = seat == userSeat ? PlayerType::USER : PlayerType::OPPONENT,
            .seat = seat,
            .level = 10,
            .chipAmount = stacks[seat],
            .styleId = seat % 4,
        }));
    return game;
}

std::vector<Chips> stacksOf(const poker::PokerModel& engine) {
    std::vector<Chips> stacks;
    for (const auto& player : engine.players())
        stacks.push_back(player ? player->chipAmount : 0);
    return stacks;
}

} // namespace boxcar::test
