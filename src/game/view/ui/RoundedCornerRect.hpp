#pragma once

#include "platform/display/Bitmap.hpp"
#include "platform/display/Sprite.hpp"

namespace boxcar {

/// A filled rectangle with rounded corners, drawn once into a texture of its own.
class RoundedCornerRect : public Sprite {
public:
    /// `round` is the diameter of the corners.
    RoundedCornerRect(double width, double height, double round = 16, Color color = 0, double alpha = 1);
};

} // namespace boxcar
