#pragma once

#include "base/Geometry.hpp"

namespace boxcar {

/// The keys that the game tells apart. Escape is `BACK`.
enum class Key { BACK, ENTER, BACKSPACE };

/// `CANCELLED` ends a touch without a tap.
enum class TouchPhase { BEGAN, MOVED, ENDED, CANCELLED };

/// The mouse with its button held, or a finger.
struct PointerInput {
    TouchPhase phase;
    /// In pixels of the screen (`Runtime::screenSize`).
    Point position;
    /// Its place in a quick series of clicks at one spot: 2 for the second click of a double click.
    int clicks = 1;
};

} // namespace boxcar
