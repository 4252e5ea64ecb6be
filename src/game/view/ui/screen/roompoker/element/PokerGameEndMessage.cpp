/*
 * Shows a headline on a plaque and later takes it away. The constructor styles and measures the
 * text, fits the plaque to it, places the message, and then sets up either a tap catcher or a
 * timer on the poker juggler. Both lead to the same removal, which tells listeners before it
 * disposes the message.
 */
#include "game/view/ui/screen/roompoker/element/PokerGameEndMessage.hpp"

#include "game/asset/AtlasTextures.hpp"
#include "game/asset/Theme.hpp"
#include "game/util/PokerJuggler.hpp"
#include "game/view/ui/MultilineLabel.hpp"
#include "game/view/ui/TextFilters.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/SlicedImage.hpp"
#include "platform/display/Stage.hpp"
#include "platform/mvc/Facade.hpp"
#include "platform/text/Unicode.hpp"

namespace boxcar {

namespace {

/// The message stands in the middle of this part of the stage.
constexpr Rect BAND{100, 0, 600, 480};
constexpr double TEXT_SIZE = 44;
constexpr double OUTLINE_THICKNESS = 4;
constexpr Rect PLAQUE_GRID{40, 30, 8, 4};
constexpr Point PLAQUE_MARGIN{44, 20};
constexpr double LIFETIME_MS = 5000;

} // namespace

PokerGameEndMessage::PokerGameEndMessage(std::string_view text, Color color, Color glowColor, bool clickToRemove) {
    const std::vector filters{TextFilters::outline(glowColor, OUTLINE_THICKNESS), TextFilters::DROP_SHADOW};
    const auto label = add<MultilineLabel>(
        toUpperCase(text),
        LabelLook{.size = TEXT_SIZE, .color = color, .font = Theme::font(), .filters = filters, .width = BAND.width});
    // Bold changes how wide the letters run, so it is set before the plaque is measured from the
    // text's bounds.
    TextFormat headline = label->format();
    headline.bold = true;
    label->setFormat(std::move(headline));
    label->setTouchable(false);
    addPlaque(label->textBounds().inflated(PLAQUE_MARGIN.x, PLAQUE_MARGIN.y));
    _height = toInt(label->height());
    // A label 100 high gives y = (480 - 100) / 2 = 190. The tap catcher reads this position, so it
    // has to be added afterwards.
    setPosition(BAND.x, (BAND.height - _height) / 2);

    if (clickToRemove)
        addTapCatcher();
    else
        PokerJuggler::instance().delayedCallInMS(
            this, [this] { remove(); }, LIFETIME_MS);
}

void PokerGameEndMessage::addPlaque(const Rect& area) {
    const auto plaque = create<Scale9Image>(atlasTexture("message_plaque"), PLAQUE_GRID);
    plaque->setPosition(area.x, area.y);
    plaque->setSize(area.width, area.height);
    plaque->setTouchable(false);
    // The label is already a child, so depth 0 puts the plaque behind it.
    addChildAt(plaque, 0);
}

void PokerGameEndMessage::addTapCatcher() {
    const auto catcher = add<Button>();
    catcher->setSize(Stage::current().stageWidth(), Stage::current().stageHeight());
    // Undoes the message's own offset: with the message at (100, 190) the catcher goes to (-100,
    // -190), the corner of the unscaled layer.
    catcher->setPosition(position() * -1);
    catcher->addEventListener(Events::TRIGGERED, this, [this] { remove(); });
}

void PokerGameEndMessage::remove() {
    dispatchEventWith(REMOVE_MESSAGE_EVENT);
    dispose();
}

} // namespace boxcar
