#pragma once

#include "base/Object.hpp"
#include "poker/PokerModel.hpp"
#include "poker/PokerSave.hpp"

namespace boxcar::test {

/// The game's queries hand out records to read. A test that sets up what play would not lead to changes one here.
template <class T>
Ptr<T> arrange(const Ptr<const T>& record) {
    return std::const_pointer_cast<T>(record);
}

/// The engine's state, to change as play would not.
inline poker::PokerSave& arrangeSave(poker::PokerModel& engine) {
    return *engine.sharedPokerSave();
}

/// The engine's seats, by seat, to change as play would not.
inline SharedList<poker::PlayerModel>& arrangeSeats(poker::PokerModel& engine) {
    return arrangeSave(engine).players;
}

} // namespace boxcar::test
