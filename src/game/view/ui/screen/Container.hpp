#pragma once

#include "game/asset/AssetProxy.hpp"
#include "platform/controls/Control.hpp"

namespace boxcar {

/// The base of the game's own views. Disposing it disposes everything in it.
class Container : public Control {
public:
    Container();

protected:
    /// An override calls this first.
    void onCreate() override;

    AssetProxy& _assetProxy;
};

} // namespace boxcar
