#pragma once

#include <cstdint>

namespace boxcar::test {

/// Plays whole games that the seed picks, of every type and of 2 to 9 seats, until so many hands have been paid.
/// The opponents decide for themselves; the user, where there is one, acts at random. Throws at the first broken rule.
void playHands(std::uint64_t seed, int hands);

} // namespace boxcar::test
