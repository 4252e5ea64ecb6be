/*
 * Draws the caption of a mood and runs its whole life from `onCreate`: find the caption, translate
 * it, add one or two lines, then animate. The last tween dispatches `ANIMATION_COMPLETE` and
 * disposes the object. A state that is not in the table returns before any of this, so no tween is
 * started for it.
 */
#include "game/view/ui/screen/roompoker/element/PlayerMoodText.hpp"

#include "game/asset/Theme.hpp"
#include "game/util/PokerJuggler.hpp"
#include "game/view/ui/TextFilters.hpp"
#include "lang/LanguageManager.hpp"
#include "log/Logger.hpp"
#include "platform/mvc/Facade.hpp"
#include "platform/text/TextField.hpp"

namespace boxcar {

struct PlayerMoodText::Caption {
    PokerPlayerStates state;
    std::string_view key;
    Color fill;
    Color glow;
    // Whether the translation is split at its line break; otherwise the whole text goes on the
    // first line.
    bool hasTwoLines = false;
};

namespace {

constexpr std::string_view LINE_BREAK = "<br />";
constexpr double FIRST_LINE_Y = -8, SECOND_LINE_Y = 19;
/// Any larger, and a long caption would hide the cards that its player has just shown.
constexpr double FONT_SIZE = 28;
/// The captions stand on hats of every colour.
constexpr TextFilter INK = TextFilters::outline(Theme::INK, 4);
constexpr double POP_DURATION = 0.2;

} // namespace

void PlayerMoodText::onCreate() {
    using enum PokerPlayerStates;
    static constexpr Caption CAPTIONS[] = {
        {NEED_CHIPS, "needChips", 0xC8BEBB, 0x5A504B, true},
        {BIG_STACK_BULLY, "bigStackBully", 0xB893E1, 0x472864, true},
        {STEAMY, "steamy", 0xC8E0F8, 0x2A3B4F},
        {TILT, "tilt", 0xDF8BE9, 0x582864},
        {BUSTED, "busted", 0xE99E77, 0x542E19},
        {LUCKY, "lucky", 0xF9D180, 0x6F5631},
        {ON_FIRE, "onFire", 0xF5A852, 0x703830},
    };
    const auto* const caption = std::ranges::find(CAPTIONS, _state, &Caption::state);
    if (caption == std::end(CAPTIONS))
        return;

    const std::string text = translate(caption->key);
    // With two lines, "A<br />B<br />C" is cut into "A" and "B", and what follows the second break
    // is dropped. Without a break the position is `npos`, so the first line takes the whole text
    // and no second one is added.
    const auto firstEnd = caption->hasTwoLines ? text.find(LINE_BREAK) : std::string::npos;
    addLine(*caption, text.substr(0, firstEnd), FIRST_LINE_Y);
    if (firstEnd != std::string::npos) {
        const std::string rest = text.substr(firstEnd + LINE_BREAK.size());
        addLine(*caption, rest.substr(0, rest.find(LINE_BREAK)), SECOND_LINE_Y);
    }
    animate();
}

void PlayerMoodText::addLine(const Caption& caption, const std::string& line, double y) {
    // A missing line is logged and left out, but the animation still runs, so the completion event
    // still comes.
    if (line.empty())
        return Logger::log(Logger::WARNING_LOG, this,
                           "Cant get text  , " + std::string(toText(_state)) + " // " + _language);

    const std::vector filters{TextFilters::outline(caption.glow), INK, TextFilters::DROP_SHADOW};
    const auto label = add<TextField>(line, TextFormat{.font = std::string(Theme::font()),
                                                       .size = FONT_SIZE,
                                                       .color = caption.fill,
                                                       .bold = true,
                                                       .align = HAlign::CENTER,
                                                       .filters = filters});
    // The centred pivot keeps each line in the middle about x 0, whatever its length.
    label->centerPivot();
    label->setY(y);
    label->setTouchable(false);
}

void PlayerMoodText::animate() {
    const auto finish = [this] {
        // Dispatched before the disposal, while the object is still intact for its listeners.
        dispatchEventWith(ANIMATION_COMPLETE);
        dispose();
    };
    setScale(0);
    auto& clock = PokerJuggler::instance();
    clock.tweenTo(this, share(this), POP_DURATION, {.scaleX = 1, .scaleY = 1});
    // Both tweens are queued at once. The first is done at 0.2 s; the second waits 1.5 s and ends
    // at 1.7 s. The division needs the 1000.0, since whole numbers would give 1 s.
    clock.tweenTo(this, share(this), POP_DURATION,
                  {.scaleX = 0, .scaleY = 0, .delay = ANIMATION_DURATION / 1000.0, .onComplete = finish});
}

} // namespace boxcar
