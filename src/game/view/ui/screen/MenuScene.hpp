#pragma once

#include "game/asset/ScreenScaling.hpp"
#include "game/view/ui/screen/BaseScreenLayer.hpp"

namespace boxcar {

/// What the splash, upsell and main menu scenes share: the design frame, as high as the stage and centred on it.
/// A narrow stage hides the frame's sides, and a wide one shows more than the frame.
class MenuScene : public BaseScreenLayer {
public:
    using BaseScreenLayer::BaseScreenLayer;

protected:
    static constexpr double FRAME_WIDTH = ScreenScaling::DESIGN_WIDTH;
    static constexpr double FRAME_HEIGHT = ScreenScaling::DESIGN_HEIGHT;
    static constexpr double CENTER = FRAME_WIDTH / 2;
    static constexpr double BAR_HEIGHT = 83;
    static constexpr double BAR_TOP = FRAME_HEIGHT - BAR_HEIGHT;

    /// Fills `_holder`, when the scene first reaches the stage.
    virtual void build() = 0;

    /// Touches pass through a picture.
    Ptr<Image> addPicture(std::string_view textureName, Point position = {});
    /// A picture of the whole frame, enlarged until it covers the stage.
    Ptr<Image> addBackdrop(std::string_view textureName);

    void onAddedToStage() override;

    /// Its units are design units.
    Ptr<Sprite> _holder;
    /// What the stage shows of the holder.
    Rect _visible;
};

} // namespace boxcar
