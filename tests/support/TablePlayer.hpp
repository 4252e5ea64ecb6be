#pragma once

#include "records/Chips.hpp"
#include "support/Driver.hpp"

#include <map>
#include <optional>

namespace boxcar {
class PokerRoomScene;
}
namespace boxcar::poker {
struct PokerSave;
}

namespace boxcar::test {

/// Sits in the user's seat of the poker room: plays by real touches, and reads the table as it is written on it.
class TablePlayer {
public:
    enum class Move {
        FOLD,
        FOLD_AND_SKIP,
        /// Or check.
        CALL,
        /// Bets or raises, with the slider as it stands.
        SMALLEST_BET,
        /// These drag the slider first.
        MIDDLE_BET,
        ALL_IN,
    };
    using Strategy = std::function<Move()>;
    using BySeat = std::map<int, Chips>;

    explicit TablePlayer(Driver& driver) : _driver(driver) {}

    /// The answer when everybody else has folded.
    bool showsWinningCards = true;
    /// The length of a frame while waiting; long ones make long games cheap.
    double frame = Driver::FRAME;

    /// Whether the action buttons are up.
    bool isAsked() const;
    bool isAskedToShowCards() const;

    /// Waits for the user's turn and makes the move.
    void play(Move move);
    /// Drags the slider's thumb to a share (0 to 1) of its way.
    void slideTo(double share);

    /// Answers every prompt until the condition holds, and checks the table against the engine at each.
    /// Throws when the table stalls.
    void playUntil(const std::function<bool()>& condition, const Strategy& strategy);
    void playUntil(const std::function<bool()>& condition, Move move = Move::CALL);
    /// Until the notification is sent once more.
    void playUntil(std::string_view notification, Move move = Move::CALL);

    /// Through the room menu.
    void leaveTable();

    // What is written on the table. An info box counts even while it is hidden, a bet field does not.
    BySeat stacks() const;
    BySeat bets() const;
    Chips pot() const;
    /// The first line of the seat's info box.
    std::string caption(int seat) const;

    /// Holds whenever the user is asked, and between a payout and the next deal.
    void expectEnginesNumbers() const;
    /// The stacks alone hold at every step, and from the result of a hand on show what it leaves.
    void expectEnginesStacks() const;
    /// By seat, what the engine's players have behind, with what nobody can match given back.
    static BySeat enginesStacks();

    /// Throws outside the poker room.
    static PokerRoomScene& scene();

private:
    Driver& _driver;
};

/// The part of the largest stake of the hand that no other seat has put in, nor could put in with all it has behind,
/// if it may still act. By the rules it goes back to its owner, so it cannot be won.
struct Unmatched {
    int seat = NO_SEAT;
    Chips chips = 0;
};
std::optional<Unmatched> unmatchedStake(const poker::PokerSave& save);

/// Everything staked in the hand, less what nobody can win.
Chips winnable(const poker::PokerSave& save);

/// The texts in an object, hidden or not, bottom first.
std::vector<std::string> textsIn(const DisplayObject& object);

} // namespace boxcar::test
