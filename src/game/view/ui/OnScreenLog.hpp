#pragma once

#include "platform/display/Sprite.hpp"

namespace boxcar {

/// Shows the logger's on-screen entries to a developer. It belongs on the stage's overlay, and lets touches through.
class OnScreenLog final : public Sprite {
public:
    void show(const std::string& text, bool isVisible);
};

} // namespace boxcar
