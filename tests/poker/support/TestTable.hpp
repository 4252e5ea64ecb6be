#pragma once

#include "base/Random.hpp"
#include "poker/PokerModel.hpp"
#include "support/Cards.hpp"

#include <deque>

namespace boxcar::test {

/// Gives the queued draws first, then seeded ones.
class ScriptedRandom final : public Random {
public:
    explicit ScriptedRandom(std::uint64_t seed = 1) : _seeded(seed) {}

    double next() override;

    std::deque<double> draws;

private:
    SeededRandom _seeded;
};

/// A host whose clock is wound by hand.
struct TestHost final : poker::PokerHost {
    struct DelayedCall {
        Owner owner;
        double milliseconds;
        std::function<void()> call;
    };

    Random& random() override { return dice; }
    void delayedCallInMS(Owner owner, double milliseconds, std::function<void()> call) override;
    double pokerTimeScale() const override { return 1; }
    PokerGameSpeed getGameSpeed() const override { return speed; }
    bool isRoundSkipped() const override { return isSkipping; }
    int getCurrentDay() const override { return day; }

    void runDelayedCalls();

    ScriptedRandom dice;
    PokerGameSpeed speed = PokerGameSpeed::SPEED2;
    bool isSkipping = false;
    /// Past beginner's luck.
    int day = 3;
    std::vector<DelayedCall> delayedCalls;
};

/// A view that shows nothing and answers nothing.
class SilentView : public poker::PokerView, public poker::PokerViewDealer {
public:
    PokerViewDealer& dealer() override { return *this; }
    void dealState(Street, const std::vector<CardDataVO>&, const ShowList&) override {}
    void activate() override {}
    void startPokerGameFromSave(const poker::PokerSave&) override {}
    void showNewRound(const poker::NewRound&) override {}
    void showActivePlayer(int) override {}
    void hideActivePlayer() override {}
    void askUsersAction(const UserActionDataVO&) override {}
    void showPlayersDecisionRequest(int, DecisionType, Chips, const HouseBetDataVO&, DecisionType) override {}
    void checkForBigLaydown() override {}
    void askShowHideCards() override {}
    void showWinner(const poker::HandResult&) override {}
    void addNextOpponent(const Ptr<PlayerDataVO>&) override {}
    void finishPokerGame() override {}
};

/// A game with a participant for each stack, whose id is that position. The first hand's button is on `button`.
/// All are opponents of level 10, in the four styles by turns, but for `userSeat`.
PokerGameDataVO makeGame(const std::vector<Chips>& stacks, int button = 0, int userSeat = NO_SEAT);

/// By seat; 0 for an empty one.
std::vector<Chips> stacksOf(const poker::PokerModel& engine);

} // namespace boxcar::test
