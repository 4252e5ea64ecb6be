/*
 * Brings a game to its idle main menu and has its student enter the table, so that a test can
 * start choosing lessons at once.
 */
#pragma once

#include "game/NotificationList.hpp"
#include "game/tutorial/TutorialId.hpp"
#include "game/tutorial/TutorialProxy.hpp"
#include "game/view/ui/TutorialPopup.hpp"
#include "game/view/ui/TutorialSelection.hpp"
#include "lang/LanguageManager.hpp"
#include "platform/mvc/Facade.hpp"
#include "support/LessonPlayer.hpp"

#include <gmock/gmock.h>

namespace boxcar::test {

using namespace NotificationList;

/// A new player's game, at the menu of chapters.
class LessonGame : public GameDriver {
public:
    using Move = LessonPlayer::Move;

    // Members are initialised before this body runs, so student is ready to enter the table.
    explicit LessonGame(DriverOptions options = {}) : GameDriver(std::move(options)) {
        toIdleMainMenu();
        student.enterTable();
    }

    static TutorialProxy& tutorials() { return proxy<TutorialProxy>(); }
    // A reference, not a snapshot: copy the list to compare it before and after a lesson.
    static const std::vector<std::string>& completed() { return tutorials().proxyData()->completedTutorials; }

    LessonPlayer student{*this};
};

} // namespace boxcar::test
