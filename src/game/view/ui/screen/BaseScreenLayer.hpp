#pragma once

#include "game/view/ui/screen/BaseScreen.hpp"
#include "game/view/ui/screen/Container.hpp"

namespace boxcar {

/// A layer of a screen. It dispatches its view events on that screen, so that the mediator listens in one place.
class BaseScreenLayer : public Container {
public:
    explicit BaseScreenLayer(BaseScreen& owner) : _owner(share(&owner)) {}

    /// Null once the layer is disposed.
    Ptr<BaseScreen> getOwner() const { return _owner.lock(); }

    /// Does nothing once the layer is disposed.
    void dispatchOnOwner(std::string_view type, Payload data = {}) const;

    void dispose() override;

private:
    std::weak_ptr<BaseScreen> _owner;
};

} // namespace boxcar
