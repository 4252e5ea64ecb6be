#include "poker/support/TableFixture.hpp"

#include <fstream>

namespace boxcar::test {
namespace {

/// Recorded from the engine as it plays today, odds estimator and all; any change to what an opponent does shows.
/// A line a hand: the seed, which also draws the opponents' chances; the table, as the button, each seat's
/// stack/level/style, the hole cards by seat and the board; then every decision and street as the view is told.
/// After a change that is meant to alter the opponents, write it anew and read the difference:
///     BOXCAR_RECORD_DECISIONS=1 build/dev/tests/poker-tests --gtest_filter='RecordedDecisions*'
const std::filesystem::path RECORDING = std::filesystem::path(POKER_TEST_DIR) / "recorded-decisions.txt";
constexpr std::uint64_t HANDS = 60;

/// The table that a seed sets: 2 to 6 opponents of any level and style, stacks from one chip to 75 big blinds, a
/// button and a deal. Its description is what the recording holds.
struct SeededTable {
    PokerGameDataVO game;
    std::string holeCards;
    std::string board;
    std::string description;
};

SeededTable tableOf(std::uint64_t seed) {
    SeededRandom random(seed);
    const int seats = 2 + random.below(5);
    // Every other table is short of chips, where the relevant bet rests on the big blind.
    const int deepest = seed % 2 ? 600 : 80;
    std::vector<Chips> stacks;
    for (int seat = 0; seat < seats; ++seat)
        stacks.push_back(1 + random.below(deepest));
    SeededTable table{.game = makeGame(stacks, random.below(seats))};
    table.description = "button " + std::to_string(table.game.dealingPlayer + 1) + ",";
    for (auto& player : table.game.participatingPeople) {
        const int style = random.below(4);
        player->level = random.below(22);
        player->styleId = style;
        table.description += " " + std::to_string(player->chipAmount) + "/L" + std::to_string(player->level) + "/S" +
                             std::to_string(style);
    }

    std::vector<std::string> deck;
    for (const char value : std::string_view("23456789TJQKA"))
        for (const char suit : std::string_view("cdhs"))
            deck.push_back({value, suit});
    const int dealt = 2 * seats + 5;
    for (int card = 0; card < dealt; ++card)
        std::swap(deck[card], deck[card + random.below(static_cast<int>(deck.size()) - card)]);
    for (int card = 0; card < dealt; ++card)
        (card < 2 * seats ? table.holeCards : table.board) += deck[card] + " ";
    table.description += ", " + table.holeCards + "| " + table.board.substr(0, table.board.size() - 1);
    return table;
}

class RecordedDecisions : public TableFixture {
protected:
    /// The hand's decisions and streets as the view is told of them, with their chips.
    std::string play(std::uint64_t seed) {
        SeededTable table = tableOf(seed);
        host->dice = ScriptedRandom(seed);
        start(table.game, table.holeCards, table.board);
        for (int report = 0; report < 200 && !round().finished; ++report) {
            host->runDelayedCalls();
            nextPlayer();
        }
        std::string decisions;
        for (const auto& call : takeCalls())
            decisions += (decisions.empty() ? "" : ", ") + call;
        return std::to_string(seed) + "\t" + table.description + "\t" + decisions;
    }
};

TEST_F(RecordedDecisions, AreTakenAgainThroughTheRealOddsEstimator) {
    std::vector<std::string> played;
    for (std::uint64_t seed = 1; seed <= HANDS; ++seed)
        played.push_back(play(seed));
    if (std::getenv("BOXCAR_RECORD_DECISIONS")) {
        std::ofstream file(RECORDING);
        for (const auto& line : played)
            file << line << "\n";
        GTEST_SKIP() << "recorded anew";
    }

    std::ifstream file(RECORDING);
    std::vector<std::string> recorded;
    for (std::string line; std::getline(file, line);)
        recorded.push_back(line);
    ASSERT_EQ(recorded.size(), played.size());
    for (std::size_t hand = 0; hand < played.size(); ++hand)
        EXPECT_EQ(played[hand], recorded[hand]);
}

} // namespace
} // namespace boxcar::test
