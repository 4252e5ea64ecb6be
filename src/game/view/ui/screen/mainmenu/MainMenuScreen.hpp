#pragma once

#include "game/view/ui/screen/BaseScreen.hpp"

namespace boxcar {

class MainMenuScene;

class MainMenuScreen final : public BaseScreen {
public:
    /// Its data is a button id, which is also the name of that button.
    static constexpr std::string_view BUTTON_PRESSED = "buttonpressed";

    static constexpr std::string_view START_GAME = "startGame";
    static constexpr std::string_view OPEN_UPSELL = "openUpsell";
    static constexpr std::string_view RATE_PROMPT = "ratePrompt";
    static constexpr std::string_view FACEBOOK_LIKE = "facebookLike";
    static constexpr std::string_view OPTIONS_SCREEN = "optionsscreen";
    static constexpr std::string_view GOOGLE_PLAY_GAME_SERVICES_SIGNIN = "googlePlayGameServicesSignIn";
    static constexpr std::string_view GOOGLE_PLAY_GAME_SERVICES_SIGNOUT = "googlePlayGameServicesSignOut";
    static constexpr std::string_view ACHIEVEMENTS = "achievements";

    // The buttons of the wider game, which this menu does not show.
    static constexpr std::string_view OTHER_PLAYER_SCREEN = "otherplayerscreen";
    static constexpr std::string_view OTHER_MENU_SCREEN = "otherMenuScreen";
    static constexpr std::string_view GAME_CIRCLE = "gameCircle";
    static constexpr std::string_view GAMECENTER = "gameCenter";
    static constexpr std::string_view LEADERBOARD = "leaderboard";
    static constexpr std::string_view GOOGLE_PLUS = "googlePlus";
    static constexpr std::string_view MOREGAMES = "moreGames";
    static constexpr std::string_view START_BANK = "bank";
    static constexpr std::string_view START_QUICK_POKER = "startquickpoker";
    static constexpr std::string_view START_TUTORIAL = "starttutorial";
    static constexpr std::string_view AWARDS_SCREEN = "awardsscreen";
    static constexpr std::string_view FACEBOOK_LOGIN = "facebooklogin";
    static constexpr std::string_view UPDATE_NOW = "updatenow";
    static constexpr std::string_view QUIT = "quit";

    /// Makes a new scene, for `init` to add.
    void initView();
    /// Also takes the clocks off the poker time scale.
    void init() override;
    /// Null before `initView` and after `dispose`; the operations below then do nothing.
    Ptr<MainMenuScene> getScene() const;

    void showBottomBar() const;
    void hideBottomBar() const;
    void changedLanguage() const;
};

} // namespace boxcar
