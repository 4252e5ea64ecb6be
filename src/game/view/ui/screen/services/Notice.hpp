#pragma once

#include "platform/display/Sprite.hpp"

namespace boxcar {

/// One line on a plaque, as near the middle of the stage as it can lie without hiding a button; it moves when a button
/// comes under it, on a new screen or popup. It takes no touches, and after a moment fades and disposes itself.
class Notice final : public Sprite {
public:
    void init(std::string message);

private:
    void keepClearOfButtons();
};

} // namespace boxcar
