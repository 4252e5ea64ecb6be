#include "game/room/TableFixture.hpp"
#include "game/view/med/ControlledTriggerList.hpp"

#include <variant>

namespace boxcar::test {
namespace {

using enum DecisionType;
namespace Tags = ControlledTriggerList;

/// The user's aces beat seat 3's kings, which beat seat 4's queens.
constexpr std::string_view HOLE_CARDS = "8c 3s Jc 6d As Ah Ks Kh Qd Qc";
constexpr std::string_view BOARD = "Td 7c 2d 9s 4h";

/// A move of the hand, and what the pot reads once the table has shown it.
struct Step {
    struct Opponent {
        int seat;
        DecisionType action;
        Chips chips = 0;
    };
    std::variant<Opponent, TablePlayer::Move> move;
    Chips pot;
};

struct Hand {
    const char* name;
    /// Seat 1 posts the small blind of 4, the user at seat 2 the big blind of 8, and seat 3 opens.
    std::vector<Chips> stacks;
    std::vector<Step> steps;
};

class PotLabelTest : public TableFixture {
protected:
    void play(const Step& step) {
        if (const auto* const opponentMove = std::get_if<Step::Opponent>(&step.move))
            opponent(opponentMove->seat, opponentMove->action, opponentMove->chips);
        else
            user(std::get<TablePlayer::Move>(step.move));
    }
};

// The pot counts only what can be won: the part of a bet that no seat still to act can match, with all it has, is
// shown back by its owner as soon as that is known.
TEST_F(PotLabelTest, LeavesOutWhatNoSeatStillToActCanMatch) {
    const auto fold = [](int seat, Chips pot) { return Step{Step::Opponent{seat, FOLD}, pot}; };
    const Hand hands[] = {
        {"a bet above the short stack, once the others that could match it have folded",
         {200, 200, 100, 139, 200},
         {{Step::Opponent{3, RAISE, 139}, 4 + 8 + 139},
          fold(4, 151),
          fold(0, 151),
          fold(1, 4 + 8 + 100),
          {TablePlayer::Move::ALL_IN, 4 + 100 + 100}}},
        {"the short stack folds as well: all but the big blind comes back",
         {200, 200, 100, 139, 200},
         {{Step::Opponent{3, RAISE, 139}, 151},
          fold(4, 151),
          fold(0, 151),
          fold(1, 112),
          {TablePlayer::Move::FOLD, 4 + 8 + 8}}},
        {"all in in either order: the larger one beyond every other stack, then beyond the one that folds",
         {200, 200, 100, 50, 120},
         {{Step::Opponent{3, ALL_IN, 50}, 4 + 8 + 50},
          {Step::Opponent{4, ALL_IN, 120}, 4 + 8 + 50 + 120},
          fold(0, 182),
          fold(1, 4 + 8 + 50 + 100),
          {TablePlayer::Move::FOLD, 4 + 8 + 50 + 50}}},
        {"a side pot: the short all in does not cap what the user can still match",
         {200, 200, 100, 30, 200},
         {{Step::Opponent{3, ALL_IN, 30}, 4 + 8 + 30},
          {Step::Opponent{4, RAISE, 90}, 4 + 8 + 30 + 90},
          fold(0, 132),
          fold(1, 132),
          {TablePlayer::Move::CALL, 4 + 30 + 90 + 90}}},
        {"a big blind above the small blind's whole stack, once everybody else has folded",
         {200, 3, 100, 200, 200},
         {fold(3, 3 + 8), fold(4, 11), fold(0, 3 + 3)}},
    };
    for (int hand = 0; const auto& [name, stacks, steps] : hands) {
        SCOPED_TRACE(name);
        sitDown({HOLE_CARDS, BOARD, stacks});
        for (std::size_t index = 0; index < steps.size(); ++index) {
            play(steps[index]);
            EXPECT_EQ(player.pot(), steps[index].pot) << "after step " << index + 1;
            player.expectEnginesNumbers();
            saveScreenshot("pot-" + std::to_string(hand) + "-" + std::to_string(index + 1));
        }
        ++hand;
        playOn();
        player.playUntil(DEALER_CLEANING_TABLE);
        player.expectEnginesNumbers();
    }
}

// Seats 1 and 3 have 60 in all: whatever the user bets beyond it, the pot reads their 60 and the user's 60, and the
// user's box the rest, from the moment the bet is made.
TEST_F(PotLabelTest, FollowsTheSliderToEveryBet) {
    for (const double share : {0.0, 0.1, 0.25, 0.5, 0.75, 1.0}) {
        SCOPED_TRACE(share);
        sitDown({HOLE_CARDS, BOARD, {200, 60, 300, 60, 200}});
        opponent(3, CALL, 8);
        opponent(4, FOLD);
        opponent(0, FOLD);
        opponent(1, CALL, 4);
        askUser();
        player.slideTo(share);
        tap(Tags::RAISE);
        waitFor(PENDING_NEXT_PLAYER_DECISION);
        const Chips bet = engine().pokerSave().round().stakeOf(USER);
        EXPECT_EQ(player.pot(), 8 + 8 + std::min<Chips>(bet, 60)) << "a bet of " << bet;
        EXPECT_EQ(player.stacks()[USER], 300 - std::min<Chips>(bet, 60));
        player.expectEnginesNumbers();
    }
}

} // namespace
} // namespace boxcar::test
