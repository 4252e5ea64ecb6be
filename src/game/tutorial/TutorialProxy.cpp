#include "game/tutorial/TutorialProxy.hpp"

namespace boxcar {

void TutorialProxy::addTutorial(std::string_view tutorialId, const Ptr<TutorialDataVO>& tutorial) {
    tutorial->id = tutorialId;
    _tutorials[tutorial->id] = tutorial;
}

Ptr<TutorialDataVO> TutorialProxy::getTutorial(std::string_view tutorialId) const {
    const auto found = _tutorials.find(tutorialId);
    return found == _tutorials.end() ? nullptr : found->second;
}

} // namespace boxcar
