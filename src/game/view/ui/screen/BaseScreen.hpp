#pragma once

#include "game/layout/LayoutManager.hpp"
#include "platform/controls/Control.hpp"

namespace boxcar {

class BaseScreenLayer;

/// A full-screen view: a scene layer and, above it, a HUD layer. It stays empty until its mediator calls `init`.
class BaseScreen : public Control {
public:
    /// Creates and adds the layers.
    virtual void init() {}

    /// Null before `init`, and for a layer that the screen does not have.
    const Ptr<BaseScreenLayer>& getSceneLayer() const { return sceneLayer; }
    const Ptr<BaseScreenLayer>& getHudLayer() const { return hudLayer; }

    void dispose() override;

    LayoutManager layoutManager;

protected:
    void onCreate() override;

    Ptr<BaseScreenLayer> sceneLayer;
    Ptr<BaseScreenLayer> hudLayer;
};

} // namespace boxcar
