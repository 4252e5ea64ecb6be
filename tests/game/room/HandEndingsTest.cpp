#include "base/Random.hpp"
#include "game/room/TableFixture.hpp"
#include "lang/LanguageManager.hpp"
#include "platform/text/Unicode.hpp"
#include "support/LessonPlayer.hpp"

namespace boxcar::test {
namespace {

using enum DecisionType;
using Move = TablePlayer::Move;

/// The user's aces beat seat 3's kings, which beat seat 4's queens; or the other way round.
constexpr std::string_view USER_BEST = "8c 3s Jc 6d As Ah Ks Kh Qd Qc";
constexpr std::string_view USER_WORST = "8c 3s Jc 6d Qd Qc Ks Kh As Ah";
constexpr std::string_view BOARD = "Td 7c 2d 9s 4h";

/// From the result of a hand to the next deal, whatever comes over the boxes (the moods' captions, the winners' marks,
/// the user's plate, the game's last message or the next lesson's offer), they show the stacks that the hand leaves.
void expectStacksWhileTheHandEnds(const GameDriver& game, const TablePlayer& player) {
    const int results = game.countOf(ROUND_COMPLETED);
    if (game.currentScreen() == ScreenNames::POKER_ROOM && results > 0 && results == game.countOf(ROUND_STARTED))
        player.expectEnginesStacks();
}

/// Checks the stacks at every frame while it lives.
class FrameWatch final : public Object {
public:
    FrameWatch(const GameDriver& game, const TablePlayer& player) {
        Stage::current().addEventListener(Stage::ENTER_FRAME, this,
                                          [&game, &player] { expectStacksWhileTheHandEnds(game, player); });
    }
};

/// A raise above the user's stack, which the user calls all in: part of it comes back to the bettor.
void raiseBeyondTheUsersStack(TableGame& table) {
    table.opponent(3, RAISE, 139);
    for (const int seat : {4, 0, 1})
        table.opponent(seat, FOLD);
    table.user(Move::ALL_IN);
}

class HandEndingsTest : public TableFixture {};

TEST_F(HandEndingsTest, EveryBoxShowsItsStackWhenTheEndingComesOverIt) {
    const struct {
        const char* name;
        std::string_view holeCards;
        std::vector<Chips> stacks;
        std::function<void(TableGame&)> play;
    } hands[] = {
        {"the bust, by a bet beyond the user's stack that comes partly back",
         USER_WORST,
         {200, 200, 100, 139, 200},
         raiseBeyondTheUsersStack},
        {"the user's plate, and the bettor given back what the user could not match",
         USER_BEST,
         {200, 200, 100, 139, 200},
         raiseBeyondTheUsersStack},
        {"a pot that everybody else gives up",
         USER_BEST,
         {},
         [](TableGame& table) {
             for (const int seat : {3, 4, 0, 1})
                 table.opponent(seat, FOLD);
         }},
        {"a split",
         "8c 3s Jc 6d As Kh Ad Ks Qd Qc",
         {},
         [](TableGame& table) {
             table.opponent(3, RAISE, 100);
             for (const int seat : {4, 0, 1})
                 table.opponent(seat, FOLD);
             table.user(Move::CALL);
         }},
    };
    const std::string winner = toUpperCase(translate("pokerTermWinner"));
    for (int hand = 0; const auto& [name, holeCards, stacks, play] : hands) {
        SCOPED_TRACE(name);
        sitDown({holeCards, BOARD, stacks});
        play(*this);
        playOn();
        const int deals = countOf(ROUND_STARTED);
        bool isSeen = false, isMarked = false;
        // To the next deal, or through the game's last message to the screen after it.
        player.playUntil([&] {
            expectStacksWhileTheHandEnds(*this, player);
            if (shows(translate("completeTutorialMessage")) && !std::exchange(isSeen, true))
                saveScreenshot("ending-bust");
            if (currentScreen() == ScreenNames::POKER_ROOM && find(winner) && !std::exchange(isMarked, true))
                saveScreenshot("ending-" + std::to_string(hand) + "-winner");
            return HasFailure() || countOf(ROUND_STARTED) > deals || currentScreen() != ScreenNames::POKER_ROOM;
        });
        ++hand;
    }
}

TEST(HandEndings, ALessonAndTheRealDealShowTheStacksThroughTheirEnds) {
    GameDriver game;
    game.toIdleMainMenu();
    LessonPlayer student(game);
    student.enterTable();
    const auto watch = create<FrameWatch>(game, student.table);
    student.choose(TutorialId::BASICS);
    student.playToEnd();
    game.saveScreenshot("ending-lesson");

    SeededRandom random(3);
    student.freePlay = [&] {
        constexpr std::array MOVES{Move::ALL_IN, Move::CALL, Move::MIDDLE_BET};
        return MOVES[random.below(MOVES.size())];
    };
    student.choose(TutorialId::REAL_DEAL);
    student.playToEnd();
    game.waitForScreen(ScreenNames::UPSELL);
    // The lesson's hand, and the last lesson's three or fewer, if the user busts.
    EXPECT_GE(game.countOf(ROUND_COMPLETED), 2);
}

} // namespace
} // namespace boxcar::test
