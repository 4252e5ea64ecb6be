/*
 * Builds its button on creation, passes the button's trigger on as its own event, and places
 * itself on the stage.
 */
#include "game/view/ui/StopTutorialButton.hpp"

#include "base/Numbers.hpp"
#include "game/asset/ScreenScaling.hpp"
#include "game/view/ui/theme/tutorial/TutorialButton.hpp"
#include "lang/LanguageManager.hpp"
#include "platform/display/Stage.hpp"

namespace boxcar {
namespace {

constexpr double TOP = 10;

} // namespace

void StopTutorialButton::onCreate() {
    add<TutorialButton>(translate("tutorialStopTutorial"))->addEventListener(Events::TRIGGERED, this, [this] {
        dispatchEventWith(BUTTON_CLICKED);
    });
    // The pivot counts in unscaled units while width() includes the scale, so it is taken before
    // the scale is set.
    setPivotX(toInt(width() / 2));
    setScale(ScreenScaling::current().contentScaling);
    setPosition(toInt(Stage::current().stageWidth() / 2), TOP);
}

} // namespace boxcar
