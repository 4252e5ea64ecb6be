/*
 * Plays a poker game on from the same point twice, once at the table that kept running and once
 * from its decoded save, and expects the same calls and the same encoded save at the end.
 */
#include "game/db/CustomClassRegisterer.hpp"
#include "platform/storage/AmfRecord.hpp"
#include "poker/support/TableFixture.hpp"

namespace boxcar::test {
namespace {

using StoredPokerGame = TableFixture;

TEST_F(StoredPokerGame, PlaysOnExactlyAsTheRunningOneDoes) {
    CustomClassRegisterer::init();
    auto game = makeGame(std::vector<Chips>(16, 300));
    game.type = PokerGameTypes::TOURNAMENT;
    game.playerSeatAmount = 8;
    start(game);
    act(3, DecisionType::RAISE, 20);
    const auto stored = amf::encode(save());

    const auto playOn = [&] {
        // Both runs get the same dice and drop the calls noted so far, so a difference can come
        // only from the restored state.
        host->dice = ScriptedRandom(5);
        takeCalls();
        while (save().roundsStarted < 10)
            round().finished ? nextHand() : nextPlayer();
        return std::pair(takeCalls(), amf::encode(save()));
    };
    const auto uninterrupted = playOn();

    auto [restored, unfitFields] = amf::decode<poker::PokerSave>(stored);
    ASSERT_THAT(unfitFields, testing::IsEmpty());
    setUp(game, std::make_shared<poker::PokerSave>(std::move(restored)));
    EXPECT_EQ(playOn(), uninterrupted);
}

} // namespace
} // namespace boxcar::test
