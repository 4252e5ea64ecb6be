#pragma once

#include "game/view/ui/screen/PaperInterface.hpp"

namespace boxcar {

/// A sheet that is good for one showing: it disposes itself when it leaves the stage. Its mediator disposes it too,
/// so an override of `dispose` must be safe to repeat.
class AutoDisposingContainer : public PaperInterface {
protected:
    void onRemovedFromStage() override {
        if (!isDisposed())
            dispose();
    }
};

} // namespace boxcar
