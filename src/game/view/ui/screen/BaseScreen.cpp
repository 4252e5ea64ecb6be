/*
 * Registers a screen when it is created, and disposes its layers and layout manager before the
 * control itself.
 */
#include "game/view/ui/screen/BaseScreen.hpp"

#include "game/view/ui/screen/BaseScreenLayer.hpp"
#include "utils/ClassRegistration.hpp"

namespace boxcar {

void BaseScreen::onCreate() {
    ClassRegistration::registerClass(this);
}

void BaseScreen::dispose() {
    disposeAndReset(sceneLayer);
    disposeAndReset(hudLayer);
    layoutManager.dispose();
    Control::dispose();
}

} // namespace boxcar
