/*
 * Answers the engine by passing each call on to the runtime, the poker juggler or a proxy. Nothing
 * is kept here between calls, so a changed game speed or a round that has just been skipped counts
 * from the engine's next question on.
 */
#include "game/pokergame/PokerGameHost.hpp"

#include "game/day/DayProxy.hpp"
#include "game/options/OptionsProxy.hpp"
#include "game/pokergame/PokerGameProxy.hpp"
#include "game/util/PokerJuggler.hpp"
#include "platform/runtime/Runtime.hpp"

namespace boxcar {

Random& PokerGameHost::random() {
    return Runtime::instance().random();
}

void PokerGameHost::delayedCallInMS(Owner owner, double milliseconds, std::function<void()> call) {
    PokerJuggler::instance().delayedCallInMS(std::move(owner), std::move(call), milliseconds);
}

double PokerGameHost::pokerTimeScale() const {
    return PokerJuggler::instance().pokerTimeScale();
}

PokerGameSpeed PokerGameHost::getGameSpeed() const {
    return proxy<OptionsProxy>().getGameSpeed();
}

bool PokerGameHost::isRoundSkipped() const {
    return proxy<PokerGameProxy>().proxyData().isRoundSkipped;
}

int PokerGameHost::getCurrentDay() const {
    return proxy<DayProxy>().getCurrentDay();
}

} // namespace boxcar
