#pragma once

#include "platform/display/DisplayObject.hpp"
#include "platform/runtime/Input.hpp"

namespace boxcar {

/// The data of `Events::TOUCH`.
struct Touch {
    TouchPhase phase;
    /// On the stage.
    Point position;
    /// What the touch began on. It stays with that object, wherever the finger goes.
    Ptr<DisplayObject> target;
    /// As the touch began: 2 for the second click of a double click.
    int clicks = 1;

    bool isOver() const { return phase == TouchPhase::ENDED || phase == TouchPhase::CANCELLED; }
};

} // namespace boxcar
