#include "game/view/ui/screen/roompoker/element/PokerGameEndMessage.hpp"

#include "game/asset/AssetProxy.hpp"
#include "game/util/PokerJuggler.hpp"
#include "game/view/ui/MultilineLabel.hpp"
#include "platform/controls/Button.hpp"
#include "platform/display/Stage.hpp"
#include "platform/text/Unicode.hpp"

namespace boxcar {

namespace {

/// The message stands in the middle of this part of the stage.
constexpr Rect BAND{100, 0, 600, 480};
constexpr double TEXT_SIZE = 50;
constexpr TextFilter SHADOW{.alpha = 0.6, .blur = 4, .distance = 4};
constexpr double LIFETIME_MS = 5000;

} // namespace

PokerGameEndMessage::PokerGameEndMessage(std::string_view text, Color color, Color glowColor, bool clickToRemove) {
    const TextFilter outline{.color = glowColor, .blur = 4, .strength = 33, .quality = 2};
    const auto label = add<MultilineLabel>(toUpperCase(text), TEXT_SIZE, color, AssetProxy::NEW_FONT(), HAlign::CENTER,
                                           0, std::vector{outline, SHADOW}, BAND.width);
    TextFormat headline = label->format();
    headline.bold = true;
    label->setFormat(std::move(headline));
    label->setTouchable(false);
    _height = toInt(label->height());
    setPosition(BAND.x, (BAND.height - _height) / 2);

    if (clickToRemove)
        addTapCatcher();
    else
        PokerJuggler::instance().delayedCallInMS(
            this, [this] { remove(); }, LIFETIME_MS);
}

void PokerGameEndMessage::addTapCatcher() {
    const auto catcher = add<Button>();
    catcher->setSize(Stage::current().stageWidth(), Stage::current().stageHeight());
    catcher->setPosition(position() * -1);
    catcher->addEventListener(Events::TRIGGERED, this, [this] { remove(); });
}

void PokerGameEndMessage::remove() {
    dispatchEventWith(REMOVE_MESSAGE_EVENT);
    dispose();
}

} // namespace boxcar
