#pragma once

#include "poker/support/TableFixture.hpp"

namespace boxcar::test {

// What the tests of the poker engine write without their namespaces: the engine's names, the matchers and the
// decisions.
using namespace poker;
using namespace testing;
using enum DecisionType;

} // namespace boxcar::test
