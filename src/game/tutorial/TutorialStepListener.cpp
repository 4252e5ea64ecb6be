/*
 * Turns notifications into progress of the script: before the start only the starter counts, and
 * afterwards only the result that the current step waits for.
 */
#include "game/tutorial/TutorialStepListener.hpp"

#include "game/tutorial/TutorialProxy.hpp"
#include "game/tutorial/stepdata/TutorialStepDataVO.hpp"
#include "platform/mvc/Facade.hpp"

namespace boxcar {

TutorialStepListener::TutorialStepListener(std::string_view starter, std::vector<std::string_view> resultNames)
    : Mediator(NAME), _starter(starter), _interests(std::move(resultNames)) {
    // The view points into this object's own `_starter`, not at the caller's text, so it stays
    // valid as long as the listener does.
    _interests.push_back(_starter);
}

void TutorialStepListener::handleNotification(const Notification& notification) {
    auto& tutorials = proxy<TutorialProxy>();
    if (!tutorials.isCurrentTutorialStarted()) {
        if (notification.name == _starter)
            tutorials.startTutorial();
    } else if (const auto step = tutorials.getCurrentStep(); step && step->resultActionName == notification.name) {
        tutorials.stepFinished();
    }
}

} // namespace boxcar
