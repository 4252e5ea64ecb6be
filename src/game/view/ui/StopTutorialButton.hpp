#pragma once

#include "platform/display/Sprite.hpp"

namespace boxcar {

/// A button for leaving a lesson; it stands at the top centre of the stage.
class StopTutorialButton final : public Sprite {
public:
    static constexpr std::string_view BUTTON_CLICKED = "buttonClicked";

protected:
    void onCreate() override;
};

} // namespace boxcar
