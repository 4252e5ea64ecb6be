#pragma once

#include "support/GameDriver.hpp"
#include "support/TablePlayer.hpp"

namespace boxcar {
class TutorialPopup;
}

namespace boxcar::test {

/// Takes the lessons by real touches, in whatever language and at whatever screen size the game runs. From the main
/// menu: `enterTable()`, `choose(TutorialId::BASICS)`, `playToEnd()`, and then `next()` or `choose` again.
class LessonPlayer {
public:
    using Move = TablePlayer::Move;

    struct Bubble {
        /// The chapter's number and the bubble's, as in their text keys: "1.04".
        std::string name;
        const TutorialPopup& view;
    };

    explicit LessonPlayer(GameDriver& game) : table(game), _game(game) {}

    /// Called once for each bubble of a lesson, before it is answered.
    std::function<void(const Bubble&)> onBubble;
    /// How much to bet where a lesson switches the slider on.
    Move bet = Move::SMALLEST_BET;
    /// The moves of the last lesson.
    TablePlayer::Strategy freePlay = [] { return Move::CALL; };
    TablePlayer table;

    /// From a main menu that nothing covers to the menu of chapters.
    void enterTable();
    /// From the menu of chapters, or from the offer that ends a lesson.
    void choose(std::string_view chapter);
    /// Accepts the offer that ends a lesson.
    void next();

    /// Plays on until the next lesson is offered, or the last lesson's game is over. Throws when the table stalls.
    void playToEnd();
    /// Plays on until the bubble of that name shows, and leaves it unanswered.
    void playTo(std::string_view bubbleName);

    /// The bubble or offer on show, or null.
    static Ptr<TutorialPopup> shownBubble();
    static bool isNextLessonOffered();

private:
    void playUntil(const std::function<bool()>& condition);
    Move taughtMove() const;

    GameDriver& _game;
    std::weak_ptr<TutorialPopup> _lastRead;
};

} // namespace boxcar::test
