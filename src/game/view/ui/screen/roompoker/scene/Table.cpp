/*
 * Holds the table's layers and layout and gives the parts of the scene a common way to move
 * objects and time steps. `onCreate` makes the layers, and `init` later fills in the layout,
 * places everything and only then reports the table as ready. `fly` and `after` use the seconds
 * they are given, so a caller that wants skipped rounds to go faster passes its times through
 * `shortenedFlight` or `shortenedWait`.
 */
#include "game/view/ui/screen/roompoker/scene/Table.hpp"

#include "base/Numbers.hpp"
#include "game/asset/ScreenScaling.hpp"
#include "game/util/PokerJuggler.hpp"
#include "game/view/ui/screen/BaseScreenLayer.hpp"
#include "platform/display/Stage.hpp"

namespace boxcar {

namespace {

constexpr double SKIPPED_FLIGHT_FACTOR = 0.01;
constexpr double SKIPPED_WAIT_FACTOR = 0.03;

} // namespace

void placeAt(DisplayObject& object, const PositionDataVO& position) {
    object.setPosition(pointOf(position));
    object.setRotation(toRadians(position.r));
}

void Table::onCreate() {
    const auto layer = [this] { return add<Sprite>(); };
    // Braced initialisers run from left to right, so the order of the fields in the layers' struct
    // is also the stacking order, the first lowest.
    _layers = {layer(), layer(), layer(), layer(), layer(), layer(), layer(), layer(), layer()};
}

void Table::init(TableDataVO tableData) {
    _layout = std::move(tableData);
    setScale(ScreenScaling::current().contentScaling);
    setX(toInt((Stage::current().stageWidth() - ScreenScaling::current().contentWidth) / 2));
    for (const auto& layer : children())
        layer->setX((ScreenScaling::current().backgroundWidth - WIDTH) / 2);
    _isReady = true;
}

double Table::shortenedFlight(double seconds) const {
    // In a skipped round a flight of 0.5 seconds takes 0.005, and a wait of 1 second takes 0.03.
    return isRoundSkipped ? seconds * SKIPPED_FLIGHT_FACTOR : seconds;
}

double Table::shortenedWait(double seconds) const {
    return isRoundSkipped ? seconds * SKIPPED_WAIT_FACTOR : seconds;
}

void Table::fly(const Ptr<DisplayObject>& object, double seconds, TweenVars target) {
    auto& clock = PokerJuggler::instance();
    // Drops the object's earlier flight, so a new target replaces the old one instead of competing
    // with it.
    clock.removeTweens(object.get());
    target.ease = Ease::EASE_IN_OUT;
    clock.tweenTo(this, object, seconds, std::move(target));
}

void Table::after(double seconds, std::function<void()> step) {
    PokerJuggler::instance().delayedCallInMS(this, std::move(step), seconds * 1000);
}

void Table::reportAfter(double seconds, std::string_view event) {
    // The lambda keeps a `string_view`, so the event name's characters have to outlive the delay,
    // as those of a constant do.
    after(seconds, [this, event] { _scene.dispatchOnOwner(event); });
}

} // namespace boxcar
