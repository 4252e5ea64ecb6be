#pragma once

#include "game/view/ui/screen/splash/SplashScreen.hpp"

namespace boxcar {

/// The poster over a bar that is one long back button.
class UpsellScene final : public PromotionScene {
public:
    static constexpr std::string_view BACK_BUTTON = "upsellBackButton";

    using PromotionScene::PromotionScene;

private:
    void build() override;
};

class UpsellScreen final : public BaseScreen {
public:
    /// The back button was tapped.
    static constexpr std::string_view LOGO_ANIMATION_OVER = SplashScreen::LOGO_ANIMATION_OVER;

    void init() override { sceneLayer = add<UpsellScene>(*this); }
};

} // namespace boxcar
