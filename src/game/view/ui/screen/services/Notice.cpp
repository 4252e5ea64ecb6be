#include "game/view/ui/screen/services/Notice.hpp"

#include "game/asset/ScreenScaling.hpp"
#include "game/asset/Theme.hpp"
#include "game/view/ui/RoundedCornerRect.hpp"
#include "game/view/ui/StandardLabel.hpp"
#include "platform/animation/Juggler.hpp"
#include "platform/display/Stage.hpp"

#include <algorithm>

namespace boxcar {

namespace {

constexpr double TEXT_SIZE = 28;
constexpr double MAX_TEXT_WIDTH = 680;
constexpr double SIDE_PADDING = 28;
constexpr double VERTICAL_PADDING = 14;
constexpr double PLAQUE_HEIGHT = 62;
constexpr double ROUNDING = 26;
constexpr double RIM = 3;
constexpr Color PLAQUE_COLOR = Theme::DARK_WOOD;

constexpr double READING_SECONDS = 2.2;
constexpr double FADE_SECONDS = 0.3;

} // namespace

void Notice::init(std::string message) {
    const auto label = create<StandardLabel>(
        std::move(message),
        LabelLook{.size = TEXT_SIZE, .color = Theme::LIGHT_YELLOW, .font = Theme::font(), .width = MAX_TEXT_WIDTH});
    const double width = label->textWidth() + 2 * SIDE_PADDING;
    // A long message takes a second line.
    const double height = std::max(PLAQUE_HEIGHT, label->textHeight() + 2 * VERTICAL_PADDING);
    add<RoundedCornerRect>(width + 2 * RIM, height + 2 * RIM, ROUNDING + 2 * RIM, Theme::YELLOW);
    add<RoundedCornerRect>(width, height, ROUNDING, PLAQUE_COLOR);
    addChild(label);
    for (const auto& child : children())
        child->centerPivot();

    const Stage& stage = Stage::current();
    setScale(stage.stageHeight() / ScreenScaling::DESIGN_HEIGHT);
    setPosition(stage.stageRect().center());
    setTouchable(false);
    ticker().tween(this, share(this), FADE_SECONDS,
                   {.alpha = 0, .delay = READING_SECONDS, .onComplete = [this] { dispose(); }});
}

} // namespace boxcar
