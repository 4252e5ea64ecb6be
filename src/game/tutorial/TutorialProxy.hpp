#pragma once

#include "game/tutorial/TutorialDataVO.hpp"
#include "game/tutorial/TutorialProxyDataVO.hpp"
#include "platform/mvc/Proxy.hpp"

namespace boxcar {

/// The chapters, the one being played, and the account's progress through them.
/// It runs a chapter's script: each step sends one notification, and `TutorialStepListener` hears the one that ends it.
class TutorialProxy final : public Proxy {
public:
    static constexpr std::string_view NAME = "TutorialProxy";

    TutorialProxy() : Proxy(NAME) {}

    /// Adopts the progress of a loaded game state; a chapter that is being played goes on.
    void init(Ptr<TutorialProxyDataVO> data) { _data = std::move(data); }
    Ptr<const TutorialProxyDataVO> proxyData() const { return _data; }

    /// Replaces a chapter of the same id.
    void addTutorial(std::string_view tutorialId, const Ptr<TutorialDataVO>& tutorial);
    /// Null for an unknown id.
    Ptr<const TutorialDataVO> getTutorial(std::string_view tutorialId) const;

    /// Makes the chapter ready for its starter. An unknown id leaves none active.
    void activateTutorial(std::string_view tutorialId);
    /// Null while no chapter is being played.
    Ptr<const TutorialDataVO> getActiveTutorial() const { return _activeTutorial; }
    bool isCurrentTutorialStarted() const { return _isStarted; }
    /// Counts from 0; -1 without an active chapter.
    int getCurrentStepNumber() const { return _activeTutorial ? _currentStepNumber : -1; }
    /// Null without an active chapter.
    Ptr<const TutorialStepDataVO> getCurrentStep() const;
    /// The amount that the current step, a scripted opponent's move, sends. Its record keeps it for later plays of the
    /// chapter.
    void keepScriptedBet(Chips amount);

    // A step may end while its action is still being delivered, so these four nest: each ends with its last send.
    void startTutorial();
    void executeStep();
    void stepFinished();
    /// Records the active chapter as completed and saves, then has it torn down.
    void finishTutorial();
    /// Lets go of the active chapter, completed or not.
    void stopTutorial();

    bool hasNextTutorial() const;
    /// The chapter after the one that was last stopped; empty after the last chapter.
    std::string_view getNextTutorialId() const;

    bool getChapterFinished(std::string_view chapter) const;
    /// Also reports its achievement. The progress is stored with the next save, which completion sends at once.
    void setChapterFinished(std::string_view chapter);

private:
    Ptr<TutorialStepDataVO> currentStep() const;
    bool isPassed(const TutorialStepDataVO& step);

    Ptr<TutorialProxyDataVO> _data = std::make_shared<TutorialProxyDataVO>();
    std::map<std::string, Ptr<TutorialDataVO>, std::less<>> _tutorials;
    Ptr<TutorialDataVO> _activeTutorial;
    std::string _previousTutorialId;
    int _currentStepNumber = 0;
    bool _isStarted = false;
    /// The bubble that the next close would take away was never shown.
    bool _bubblePassed = false;
};

} // namespace boxcar
