/*
 * Rebuilds the panel and its text on each call, so a hidden log holds no children.
 */
#include "game/view/ui/OnScreenLog.hpp"

#include "platform/display/Image.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/text/TextField.hpp"

namespace boxcar {

namespace {

// In pixels of the screen.
constexpr Rect PANEL{0, 100, 900, 700};
constexpr double FONT_SIZE = 20;

} // namespace

void OnScreenLog::show(const std::string& text, bool isVisible) {
    disposeChildren();
    setVisible(isVisible);
    if (!isVisible)
        return;
    setTouchable(false);
    // The scale is stage units per screen pixel: a stage 480 wide on a screen 960 wide gives 0.5,
    // and the panel takes 450 stage units, which are 900 pixels.
    setScale(Stage::current().stageWidth() / Runtime::instance().screenSize().width);
    add<Quad>(PANEL.width, PANEL.height)->setY(PANEL.y);
    add<TextField>(text, TextFormat{.size = FONT_SIZE})->setY(PANEL.y);
}

} // namespace boxcar
