/*
 * Passes a layer's events on to its screen, and lets go of that screen on disposal.
 */
#include "game/view/ui/screen/BaseScreenLayer.hpp"

namespace boxcar {

void BaseScreenLayer::dispatchOnOwner(std::string_view type, Payload data) const {
    if (const auto owner = getOwner())
        owner->dispatchEventWith(type, std::move(data));
}

void BaseScreenLayer::dispose() {
    _owner.reset();
    Container::dispose();
}

} // namespace boxcar
