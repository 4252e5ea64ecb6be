#pragma once

#include "game/screen/ScreenNames.hpp"
#include "game/view/med/screen/BaseScreenMed.hpp"
#include "platform/animation/Juggler.hpp"

namespace boxcar {

/// Turns the main menu's buttons into notifications and service actions. On arrival it starts the menu's music,
/// connects the services and offers to sign in.
class MainMenuScreenMed final : public BaseScreenMed {
public:
    static constexpr std::string_view NAME = ScreenNames::MAIN_MENU;

    MainMenuScreenMed();

    void initListeners() override;
    void dispose() override;

private:
    void createScene() override;
    void handleStartGameButton(std::string_view id);
    void requestSignIn();
    void showIfSignedIn(std::string_view action);
    void refreshGooglePlayButton();
    void askToSignIn();

    /// The sign-in question waits on it; it is only ever asked over the menu.
    Ptr<DelayedCall> _signInQuestion;
};

} // namespace boxcar
