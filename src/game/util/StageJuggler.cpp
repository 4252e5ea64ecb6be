/*
 * Holds the app clock in the app scope and mirrors the poker settings to the table clock. Each
 * setter changes this clock first, then the table clock if there is one.
 */
#include "game/util/StageJuggler.hpp"

#include "base/AppScope.hpp"
#include "base/Errors.hpp"
#include "game/util/PokerJuggler.hpp"

#include <algorithm>

namespace boxcar {

namespace {

constexpr int MAX_POKER_TIME_SCALE = 2;

} // namespace

StageJuggler& StageJuggler::instance() {
    return require(find(), "the app clock");
}

StageJuggler* StageJuggler::find() {
    return appScoped<Ptr<StageJuggler>>().get();
}

void StageJuggler::onCreate() {
    appScoped<Ptr<StageJuggler>>() = share(this);
}

void StageJuggler::setPokerIsActive(bool isActive) {
    FrameClock::setPokerIsActive(isActive);
    if (auto* const tableClock = PokerJuggler::find())
        tableClock->setPokerIsActive(isActive);
}

void StageJuggler::setPokerTimeScale(int scale) {
    // A scale of 0 becomes 1 and 5 becomes 2. The table clock does not clamp for itself, so it is
    // given the stored result and not the argument.
    FrameClock::setPokerTimeScale(std::clamp(scale, 1, MAX_POKER_TIME_SCALE));
    if (auto* const tableClock = PokerJuggler::find())
        tableClock->setPokerTimeScale(pokerTimeScale());
}

} // namespace boxcar
