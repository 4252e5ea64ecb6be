#pragma once

#include "game/screen/ScreenNames.hpp"
#include "game/view/med/screen/BaseScreenMed.hpp"

namespace boxcar {

/// The first screen of every run. Its end launches the game.
class SplashScreenMed final : public BaseScreenMed {
public:
    static constexpr std::string_view NAME = ScreenNames::SPLASH;

    SplashScreenMed();

private:
    void createScene() override;
    void launchGame();
};

} // namespace boxcar
