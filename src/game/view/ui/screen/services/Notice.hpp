#pragma once

#include "platform/display/Sprite.hpp"

namespace boxcar {

/// One line on a plaque in the middle of the stage. It takes no touches, and after a moment fades and disposes itself.
class Notice final : public Sprite {
public:
    void init(std::string message);
};

} // namespace boxcar
