/*
 * Rebuilds a fan of key images when their number changes, turning each key 36 degrees further
 * about its ring: three keys stand at 0, 36 and 72 degrees.
 */
#include "game/view/ui/screen/roompoker/element/HouseKeyStack.hpp"

#include "base/Numbers.hpp"
#include "platform/display/Image.hpp"

namespace boxcar {

namespace {

constexpr Point KEY_RING{12, 3};
constexpr double DEGREES_PER_KEY = 36;

} // namespace

void HouseKeyStack::setKeyAmount(int amount) {
    // The children are the count, so nothing but keys may be added here.
    if (amount == numChildren())
        return;
    disposeChildren();
    for (int index = 0; index < amount; ++index) {
        const auto key = addChild(createImage(KEY_TEXTURE));
        key->setPivot(KEY_RING.x, KEY_RING.y);
        key->setRotation(toRadians(DEGREES_PER_KEY * index));
    }
}

} // namespace boxcar
