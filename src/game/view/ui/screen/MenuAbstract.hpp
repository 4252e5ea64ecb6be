#pragma once

#include "platform/display/Sprite.hpp"

namespace boxcar {

class MenuOverlayButton;
class MenuOverlayButtonGroup;
class Scale9Image;
class TextField;

/// The base of the overlay menus: a button that stays, and a container that slides out when it is tapped and back
/// on a touch elsewhere. It builds itself when it first reaches the stage. The slide runs in real time.
class MenuAbstract : public Sprite {
public:
    static constexpr std::string_view OPENING_COMPLETE = "openingComplete";
    static constexpr std::string_view CLOSING_COMPLETE = "closingComplete";
    static constexpr std::string_view RUNNING_ANIMATION = "runningAnimation";
    static constexpr std::string_view MENU_BUTTON_NAME = "menuButton";

    /// Puts the container in its closed place.
    virtual void draw();
    virtual void validate() {}
    virtual void open();
    virtual void close();
    /// From the end of an opening slide to the end of the next closing one.
    bool isActive() const { return _isActive; }

    void dispose() override;

protected:
    void onCreate() override;

    virtual void init();
    /// An override calls this first, then sets the geometry.
    virtual void initInitialValues() {}
    /// An override calls this first, then fills the container.
    virtual void buildMenu();
    virtual void buildMenuButton();

    virtual Ptr<MenuOverlayButtonGroup> createButtonGroup();
    virtual Ptr<MenuOverlayButton> buttonInit();
    virtual void applyOffset(DisplayObject& buttonGroup, Point offset);
    /// A dotted line.
    virtual Ptr<TextField> createSpacer();

    virtual void completeOpening();
    virtual void completeClosing();
    /// Start and stop listening to the stage and the keys.
    virtual void onShow();
    virtual void onHide();
    /// Replaces a slide that is under way, which then never completes.
    virtual void runAnim(Point offset, std::function<void()> completeFn);

    virtual void addedToStageHandler();
    virtual void stageTouchHandler(Event& event);
    virtual void stageKeydownHandler(Event& event);
    virtual void handleMenuButtonTap();

    Ptr<Sprite> menuButton;
    Ptr<Sprite> menuContainer;
    Ptr<Scale9Image> menuBackground;
    /// The origin of the button groups in the container.
    Point viewPortOffset;
    double buttonWidth = 0;
    double spacerWidth = 0;
    double buttonGap = 0;
    /// Where the background lies in the container.
    Rect backgroundViewPort;
    Point openedStateOffset;
    Point closedStateOffset;
    bool _isAnimationRunning = false;
    bool _isActive = false;
};

} // namespace boxcar
