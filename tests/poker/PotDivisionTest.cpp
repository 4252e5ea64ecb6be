/*
 * Checks how a finished pot is shared out, first in chips alone and then with houses standing in
 * for part of the stakes. The tables give stakes and payouts by seat, and the groups list seats
 * from the best hand down, with tied seats together. A PotDivision does its work while it is
 * constructed, and the tests then read its payouts. A seat in no group can win nothing but may
 * still get back chips that nobody matched.
 */
#include "poker/table/PotDivision.hpp"
#include "log/Logger.hpp"

#include <gmock/gmock.h>

namespace boxcar::test {
namespace {

using namespace poker;

/// The steps of a payout as its log marks them.
std::string loggedSteps(const std::function<void()>& payout) {
    // The sink writes to this local string, so it has to be removed again before the function
    // returns.
    std::string steps;
    Logger::setSink([&](std::string_view line) {
        if (line.find("DEVIDE CHIPS") != std::string_view::npos)
            steps += std::string(line.substr(line.rfind(' ') + 1)) + " ";
    });
    // In the tables below, 3 appears once per group that is paid, 4 once per layer and 5 after a
    // layer that is shared. Three tied winners with two layers thus log 3 4 5 4 5.
    payout();
    Logger::setSink(nullptr);
    return steps;
}

// With stakes of 40, 100, 5, 250 and 10, the best hand at seat 0 collects up to 40 from everyone:
// 40 + 40 + 5 + 40 + 10 = 135. Seat 3 gets the rest, 60 + 60 + 150 = 270, and nothing is left for
// the third group.
TEST(PotDivision, PaysEachLayerToTheBestHandsThatReachIt) {
    using Spots = std::vector<std::optional<int>>;
    constexpr auto NONE = std::nullopt;
    const struct {
        const char* name;
        std::vector<Chips> stakes;
        std::vector<std::vector<int>> groups;
        std::vector<Chips> paid;
        Spots spots;
        bool sidePot, splitOrSidePot;
        const char* steps;
    } cases[] = {
        {"the winner covered the loser", {50, 50}, {{0}, {1}}, {100, 0}, {0, NONE}, false, false, "1 2 3 4 6 7 8 "},
        {"a side layer of one chip",
         {10, 11, 12},
         {{0}, {1}},
         {30, 2, 1},
         {0, 1, NONE},
         true,
         true,
         "1 2 3 4 3 4 6 7 8 "},
        {"a short winner and two side pots",
         {40, 100, 5, 250, 10},
         {{0}, {3}, {1}},
         {135, 0, 0, 270, 0},
         {0, NONE, NONE, 1, NONE},
         true,
         true,
         "1 2 3 4 3 4 6 7 8 "},
        {"a split with an odd chip",
         {7, 50, 0, 0, 50},
         {{1, 4}},
         {0, 53, 0, 0, 54},
         {NONE, 0, NONE, NONE, 0},
         false,
         true,
         "1 2 3 4 5 6 7 8 "},
        // A house rule: the count of the odd chips wraps at seven whatever the size of the table.
        {"a table of seven",
         {50, 1, 0, 0, 0, 0, 50},
         {{0, 6}},
         {50, 0, 0, 0, 0, 0, 51},
         {0, NONE, NONE, NONE, NONE, NONE, 0},
         false,
         true,
         "1 2 3 4 5 6 7 8 "},
        {"a table of eight, where two seats count the same and keep their order",
         {50, 1, 0, 0, 0, 0, 0, 50},
         {{0, 7}},
         {51, 0, 0, 0, 0, 0, 0, 50},
         {0, NONE, NONE, NONE, NONE, NONE, NONE, 0},
         false,
         true,
         "1 2 3 4 5 6 7 8 "},
        {"three tied winners with different stakes",
         {10, 100, 100, 95, 100},
         {{0, 1, 2}, {3, 4}},
         {17, 195, 193, 0, 0},
         {0, 0, 0, NONE, NONE},
         false,
         true,
         "1 2 3 4 5 4 5 6 7 8 "},
    };
    // In the last case the first layer holds 50 for three winners: 16 each, with the two odd chips
    // going to seats 0 and 1. The second holds 355 for two: 177 each, the odd one to seat 1. That
    // makes 17, 17 + 178 = 195 and 16 + 177 = 193.
    for (const auto& [name, stakes, groups, paid, spots, sidePot, splitOrSidePot, steps] : cases) {
        std::vector<Stake> staked;
        for (const Chips total : stakes)
            staked.push_back({total});
        std::optional<PotDivision> division;
        // The division is built inside the callback because its steps are logged during
        // construction. The optional keeps it alive for the checks that follow. Odd chips go first
        // to the seat that comes soonest after seat 3.
        EXPECT_EQ(loggedSteps([&] { division.emplace(staked, groups, 3); }), steps) << name;
        std::vector<Chips> chips;
        Spots winnerSpots;
        for (const auto& payout : division->payouts()) {
            chips.push_back(payout.addChips);
            winnerSpots.push_back(payout.winnerSpot);
        }
        EXPECT_EQ(chips, paid) << name;
        EXPECT_EQ(winnerSpots, spots) << name;
        EXPECT_EQ(division->hasSidePot(), sidePot) << name;
        EXPECT_EQ(division->hasSplitOrSidePot(), splitOrSidePot) << name;
    }
}

TEST(PotDivision, PaysHousesInPlaceOfChips) {
    using Paid = std::pair<Chips, std::size_t>;
    // A stake's total already includes its houses, so 120 with a house of 100 means 20 chips
    // beside it.
    const auto stake = [](Chips total, std::vector<Chips> houseValues = {}) {
        Stake result{total};
        for (const Chips value : houseValues)
            result.houses.push_back(std::make_shared<PokerPlayerHouseDataVO>(PokerPlayerHouseDataVO{value}));
        return result;
    };
    const struct {
        const char* name;
        std::vector<Stake> stakes;
        std::vector<std::vector<int>> groups;
        // addChips leaves out the value of the houses handed over: a win of 240 that includes a
        // house of 100 is listed as 140 chips and one house.
        std::vector<Paid> chipsAndHouses;
    } cases[] = {
        {"the winner takes its own house back", {stake(120, {100}), stake(120)}, {{0}, {1}}, {{140, 1}, {0, 0}}},
        {"the winner takes the loser's", {stake(120, {100}), stake(120)}, {{1}, {0}}, {{0, 0}, {140, 1}}},
        {"tied winners take turns",
         {stake(100, {50, 50}), stake(100), stake(0), stake(100)},
         {{1, 3}, {0}},
         {{0, 0}, {100, 1}, {0, 0}, {100, 1}}},
        {"the first house goes where the first odd chip would",
         {stake(100, {50}), stake(100), stake(0), stake(100)},
         {{1, 3}, {0}},
         {{0, 0}, {150, 0}, {0, 0}, {100, 1}}},
        {"a side pot takes what the main pot cannot",
         {stake(10), stake(100), stake(100, {100})},
         {{0}, {1}, {2}},
         {{30, 0}, {80, 1}, {0, 0}}},
        {"a house too dear for anybody is paid as chips",
         {stake(100, {100}), stake(40)},
         {{1}, {0}},
         {{60, 0}, {80, 0}}},
        {"a house worth all of a payout is taken",
         {stake(20), stake(100, {60}), stake(100)},
         {{0}, {2}, {1}},
         {{0, 1}, {0, 0}, {160, 0}}},
        {"an uncalled chip buys back a house of one chip", {stake(11, {1}), stake(10)}, {{1}, {0}}, {{0, 1}, {20, 0}}},
        {"a loser paid nothing takes back not even a house of no value",
         {stake(10, {0}), stake(10)},
         {{1}, {0}},
         {{0, 0}, {20, 1}}},
    };
    for (const auto& [name, stakes, groups, chipsAndHouses] : cases) {
        // Counting starts after seat 2, so of the tied seats 1 and 3 it is seat 3 that receives
        // the first house. Both are due 150, which gives seat 3 100 chips and the house of 50.
        const PotDivision division(stakes, groups, 2);
        std::vector<Paid> paid;
        for (const auto& payout : division.payouts())
            paid.emplace_back(payout.addChips, payout.houses.house.size());
        EXPECT_EQ(paid, chipsAndHouses) << name;
    }
}

} // namespace
} // namespace boxcar::test
