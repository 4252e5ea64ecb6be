#pragma once

#include "game/tutorial/TutorialDataVO.hpp"
#include "game/tutorial/TutorialProxyDataVO.hpp"
#include "platform/mvc/Proxy.hpp"

namespace boxcar {

/// The chapters, the one being played, and the account's progress through them.
class TutorialProxy final : public Proxy {
public:
    static constexpr std::string_view NAME = "TutorialProxy";

    TutorialProxy() : Proxy(NAME) {}

    /// Adopts the progress of a loaded game state; a chapter that is being played goes on.
    void init(Ptr<TutorialProxyDataVO> data) { _data = std::move(data); }
    const Ptr<TutorialProxyDataVO>& proxyData() const { return _data; }

    /// Replaces a chapter of the same id.
    void addTutorial(std::string_view tutorialId, const Ptr<TutorialDataVO>& tutorial);
    /// Null for an unknown id.
    Ptr<TutorialDataVO> getTutorial(std::string_view tutorialId) const;

    void activateTutorial(std::string_view tutorialId) { _activeTutorial = getTutorial(tutorialId); }
    /// Null while no chapter is being played.
    Ptr<TutorialDataVO> getActiveTutorial() const { return _activeTutorial; }

private:
    Ptr<TutorialProxyDataVO> _data = std::make_shared<TutorialProxyDataVO>();
    std::map<std::string, Ptr<TutorialDataVO>, std::less<>> _tutorials;
    Ptr<TutorialDataVO> _activeTutorial;
};

} // namespace boxcar
