#include "base/Random.hpp"
#include "game/room/TableFixture.hpp"
#include "game/util/PokerJuggler.hpp"
#include "platform/animation/Juggler.hpp"

#include <cstdlib>

namespace boxcar::test {
namespace {

using Move = TablePlayer::Move;

/// BOXCAR_TABLE_GAMES raises the number of games, for a longer run.
int gameCount(int usual) {
    const char* const asked = std::getenv("BOXCAR_TABLE_GAMES");
    return asked ? std::atoi(asked) : usual;
}

/// Every move, with enough calls that hands reach their showdown.
Move anyMove(Random& random) {
    constexpr std::array MOVES{Move::FOLD, Move::FOLD_AND_SKIP, Move::CALL,         Move::CALL,       Move::CALL,
                               Move::CALL, Move::SMALLEST_BET,  Move::SMALLEST_BET, Move::MIDDLE_BET, Move::ALL_IN};
    return MOVES[random.below(MOVES.size())];
}

/// At any speed and frame rate; in one game of two the stacks are short and uneven.
void startAnyGame(TableGame& table, Random& random) {
    constexpr std::array SPEEDS{PokerGameSpeed::NORMAL, PokerGameSpeed::SPEED2, PokerGameSpeed::SPEED3};
    constexpr std::array FRAMES{1.0 / 60, 1.0 / 30, 0.1, 0.4};
    table.setSpeed(SPEEDS[random.below(SPEEDS.size())]);
    table.player.frame = FRAMES[random.below(FRAMES.size())];
    table.player.showsWinningCards = random.below(2) == 0;
    TableGame::Deal deal;
    if (random.below(2) == 0)
        for (int seat = 0; seat < 5; ++seat)
            deal.stacks.push_back(1 + random.below(seat == TableGame::USER ? 1500 : 80));
    table.startFreeGame(deal);
}

/// Checks the numbers whenever the winners have been paid.
class Auditor final : public Mediator {
public:
    explicit Auditor(const TablePlayer& player) : Mediator("Auditor") {
        handle(DEALER_CLEANING_TABLE, [this, &player] {
            player.expectEnginesNumbers();
            ++payouts;
        });
    }

    int payouts = 0;
};

TEST(TableSoakTest, SeededGamesNeverStallAndAlwaysShowTheEnginesNumbers) {
    TableGame table;
    SeededRandom random(9);
    const auto auditor = create<Auditor>(table.player);
    Facade::instance().registerMediator(auditor);
    const int games = gameCount(12);
    for (int game = 0; game < games && !HasFailure(); ++game) {
        SCOPED_TRACE("game " + std::to_string(game));
        startAnyGame(table, random);
        const auto decide = [&] {
            // Coming back from the background reloads the account under the running hand.
            if (random.below(10) == 0)
                for (const bool isActive : {false, true})
                    table.runtime().setActive(isActive);
            return anyMove(random);
        };
        table.player.playUntil([&] { return table.countOf(CLOSE_POKER_SCREEN) > 0; }, decide);
        EXPECT_LE(table.countOf(ROUND_COMPLETED), StatusInfo::TUTORIAL_MAX_ROUNDS);
    }
    EXPECT_GT(auditor->payouts, games);
}

TEST(TableSoakTest, LeavingAtAnyMomentLeavesNothingBehind) {
    TableGame table;
    SeededRandom random(4);
    std::optional<int> objectsInMenu;
    for (int game = 0; game < gameCount(12) && !HasFailure(); ++game) {
        SCOPED_TRACE("game " + std::to_string(game));
        startAnyGame(table, random);
        EXPECT_EQ(table.find("card_bg_hearts"), nullptr);
        EXPECT_FALSE(table.scene().isRoundSkipped());
        table.wait(1);
        table.player.expectEnginesNumbers();

        int frames = static_cast<int>(random.next() * 25 / table.player.frame);
        table.player.playUntil([&] { return --frames < 0 || table.countOf(CLOSE_POKER_SCREEN) > 0; },
                               [&] { return anyMove(random); });
        // Through the menu the table plays on for a moment; the notification catches it in this very frame.
        if (game % 2 == 0)
            table.player.leaveTable();
        else
            sendNotification(POKER_ROOM_EXIT_TO_MAIN_MENU);
        table.waitForScreen(ScreenNames::MAIN_MENU);

        table.clearNotifications();
        table.declineSignIn();
        table.wait(8);
        for (const auto late : {REPORT_VIEW_FINISH, PLAYER_MADE_DECISION, ROUND_STARTED, CHANGE_SCREEN})
            EXPECT_EQ(table.countOf(late), 0) << late;
        EXPECT_EQ(PokerJuggler::instance().size(), 0u);
        objectsInMenu = objectsInMenu.value_or(DisplayObject::liveCount());
        EXPECT_EQ(DisplayObject::liveCount(), objectsInMenu);
    }
}

} // namespace
} // namespace boxcar::test
