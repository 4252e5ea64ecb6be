#pragma once

#include "platform/mvc/Mediator.hpp"

namespace boxcar {

class BaseScreenMed;
class FrameClock;
class StageExtended;
class StageRoot;
struct Event;

/// Owns the stage and its two clocks, which run only with both the focus and a GPU context. It also opens and closes
/// the screens, and makes the back key ask before leaving.
class StageMed final : public Mediator {
public:
    static constexpr std::string_view NAME = "StageMed";
    /// In stage units; the height follows the screen's proportions.
    static constexpr double STAGE_WIDTH = 800;

    using ScreenFactory = std::function<Ptr<BaseScreenMed>()>;

    StageMed();

    void onRegister() override;

    /// Says how the mediator of a screen is made, in place of what was said for that name before.
    void registerScreen(std::string_view name, ScreenFactory factory);
    /// Empty while no screen is shown.
    std::string shownScreenName() const;

    bool hasFocus() const { return _hasFocus; }
    void setHasFocus(bool hasFocus);
    bool hasActiveContext() const { return _hasActiveContext; }
    void setHasActiveContext(bool hasContext);

private:
    void createStage();
    void handleRootCreated();
    void addClock(const Ptr<FrameClock>& clock);
    void updateRunState();
    void handleKeyDown(Event& event);

    void handleScreenAllowed(const Notification& notification);
    void closeActiveScreen();
    void openScreen(const std::string& name, const ScreenFactory& factory);
    void finishChange();

    Ptr<StageExtended> _stage;
    Ptr<StageRoot> _root;
    std::vector<Ptr<FrameClock>> _clocks;
    std::map<std::string, ScreenFactory> _screenFactories;
    Ptr<BaseScreenMed> _activeScreen;
    bool _isInChangeProcess = false;
    bool _hasFocus = true;
    bool _hasActiveContext = false;
};

} // namespace boxcar
