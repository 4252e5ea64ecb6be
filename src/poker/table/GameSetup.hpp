#pragma once

#include "poker/PokerSave.hpp"
#include "records/PokerGameDataVO.hpp"

namespace boxcar::poker {

/// The state of a new game: the first participants seated, the others at side tables or waiting, no hand dealt.
PokerSave setPokerGame(PokerGameDataVO& game, Random& random);

/// Readies a stored state for play.
void restorePokerGame(PokerSave& save);

} // namespace boxcar::poker
