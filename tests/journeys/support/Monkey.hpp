#pragma once

#include "base/Random.hpp"
#include "support/LessonPlayer.hpp"

#include <deque>

namespace boxcar::test {

/// Uses the game at random, and throws at the first fault: an uncaught error, a missing texture, a table that waits
/// for something that cannot come, a lesson's popup outside the room, or lost progress. The seed decides everything,
/// from the shape of the screen to how patient this monkey is.
class Monkey {
public:
    /// How often each thing was done or reached.
    using Tally = std::map<std::string, long>;

    Monkey(std::uint64_t seed, Tally& tally);

    /// One event is one touch, drag, key, change of a setting or interruption. Time passes in between.
    void play(int events);
    /// Clears away whatever is open, then plays the running lesson to its end, or else starts one.
    void finishALesson();

    /// The latest events, for a report.
    std::string trail() const;
    GameDriver& game() { return _game; }

private:
    struct Habit {
        std::string_view name;
        void (Monkey::*act)();
        double weight;
    };

    void tapAnywhere();
    void tapAControl();
    void tapOnward();
    void tapAside();
    void tapTwice();
    void pressAndHold();
    void letGo();
    void drag();
    void pressEscape();
    void changeSpeed();
    void changeLanguage();
    void visitBackground();
    void loseContext();
    void closeWindow();

    const Habit& pickHabit();
    Point anyPoint();
    /// The middle of a control that a touch would reach, or else any point.
    Point aim(const std::function<bool(const DisplayObject&)>& isWanted);
    Point aimAtAnyControl();
    void touchAndLift(Point position);
    void note(const std::string& text);

    void pause();
    void pass(double seconds);
    void restart();
    void restartIfExited();
    void inspect();
    void readNotifications();
    void checkForStall();
    void checkProgressIsKept();

    void closePopups();
    void stepTowardsALesson();

    SeededRandom _random;
    Tally& _tally;
    std::vector<Habit> _habits;
    GameDriver _game;
    /// A distribution with links also asks for a rating.
    bool _hasLinks;
    LessonPlayer _student{_game};
    Point _finger;
    double _secondsAtAStandstill = 0;
    std::size_t _finishedLessons = 0;
    std::deque<std::string> _trail;
};

} // namespace boxcar::test
