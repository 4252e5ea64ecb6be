#pragma once

#include "poker/PokerView.hpp"

namespace boxcar::poker {

/// The seats that a hand would be dealt to: those with a player who has chips.
std::vector<int> seatsWithChips(const PokerSave& save);

/// Begins a hand for two or more such seats: moves the button, raises the level when it is due, posts the blinds and
/// opens the betting. The cards are still to be dealt.
NewRound startHand(PokerSave& save);

} // namespace boxcar::poker
