#pragma once

#include "game/tutorial/TutorialId.hpp"
#include "game/view/ui/TutorialPopup.hpp"
#include "support/LessonPlayer.hpp"

namespace boxcar::bench {

/// The table waits for the player's move, with no bubble up.
inline bool isAtRest(const test::LessonPlayer& student) {
    return student.table.isAsked() && !test::LessonPlayer::shownBubble();
}

/// From the menu of chapters into the real deal, answering its bubbles, until the table first waits for the player.
/// Tells whether it got there.
inline bool toTheRealDealAtRest(test::GameDriver& game, test::LessonPlayer& student) {
    constexpr int MOST_BUBBLES = 20;
    student.choose(TutorialId::REAL_DEAL);
    for (int bubbles = 0; !isAtRest(student); ++bubbles) {
        student.table.playUntil([&] {
            const auto bubble = test::LessonPlayer::shownBubble();
            return isAtRest(student) || (bubble && bubble->params().isButtonRequested);
        });
        if (!isAtRest(student))
            game.tap(TutorialPopup::OK_BUTTON);
        if (bubbles > MOST_BUBBLES)
            return false;
    }
    return true;
}

} // namespace boxcar::bench
