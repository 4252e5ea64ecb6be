#pragma once

#include "game/view/ui/screen/MenuScene.hpp"
#include "platform/animation/Ease.hpp"

namespace boxcar {

class Button;
class MenuButton;

/// Draws the main menu, and turns its taps into events on the screen. Its operations do nothing before it is built
/// and after it is disposed.
class MainMenuScene final : public MenuScene {
public:
    /// Also the name of the close button.
    static constexpr std::string_view EXIT_BUTTON = "exitGame";
    // No control of this menu dispatches these two.
    static constexpr std::string_view NAVIGATE_TO_SUPPORT = "navigateToSupport";
    static constexpr std::string_view OPEN_SUPPORT_WINDOW = "openSupportWindow";

    using MenuScene::MenuScene;

    /// Reports a control to the screen: one of the three events above, or a button id of `MainMenuScreen`.
    /// The bottom bar then makes way for a popup, if the control opens one.
    void handleTap(std::string_view id);
    void hideBottomBar();
    void showBottomBar();
    /// Shows the games service's controls in their signed-in look, or in their signed-out one.
    void updateActiveButtons(bool showActive);
    /// Relabels the learn and play buttons.
    void changedLanguage();

private:
    struct ButtonPair {
        Ptr<Button> active;
        Ptr<Button> inactive;
    };

    void build() override;
    void addBottomBar();
    void addAchievements();
    void addCowboy();
    void addVersionLabel();
    Ptr<Button> addIconButton(Sprite& parent, std::string_view textureName, Point topCenter, std::string_view id);
    void listenTo(Button& button, std::string_view id);
    static void updateActiveButton(bool showActive, const ButtonPair& pair);
    void slideBottomBar(double drop, Ease ease);
    bool isBuilt() const { return _holder && !isDisposed(); }

    Ptr<Sprite> _bottomBar;
    Ptr<DisplayObject> _versionLabel;
    Ptr<MenuButton> _learnButton;
    Ptr<MenuButton> _playButton;
    ButtonPair _gamesService;
    ButtonPair _achievements;
};

} // namespace boxcar
