#pragma once

#include "game/view/ui/screen/BaseScreen.hpp"
#include "game/view/ui/screen/splash/PromotionScene.hpp"

namespace boxcar {

/// The poster over a loading caption, for three seconds of the app clock.
class SplashScene final : public PromotionScene {
public:
    using PromotionScene::PromotionScene;

private:
    void build() override;
};

class SplashScreen final : public BaseScreen {
public:
    /// Its time is up.
    static constexpr std::string_view LOGO_ANIMATION_OVER = "logoAnimationOver";

    void init() override { sceneLayer = add<SplashScene>(*this); }
};

} // namespace boxcar
