#include "poker/support/TableFixture.hpp"

namespace boxcar::test {
namespace {

using namespace poker;
using namespace testing;

using DealtIn = TableFixture;

/// The engine is asked about "no seat" too, for a user who is not at the table.
TEST_F(DealtIn, IsNoSeatOutsideTheTable) {
    start(makeGame({200, 0, 200}));
    std::vector<bool> dealtIn;
    for (const int seat : {NO_SEAT, 0, 1, 2, 3})
        dealtIn.push_back(round().isDealtIn(seat));
    EXPECT_THAT(dealtIn, ElementsAre(false, true, false, true, false));
    EXPECT_THAT(engine->getPlayerCards(NO_SEAT), IsEmpty());
    EXPECT_THAT(engine->getPlayerCards(3), IsEmpty());
}

} // namespace
} // namespace boxcar::test
