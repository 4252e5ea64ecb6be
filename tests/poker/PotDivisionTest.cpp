#include "poker/table/PotDivision.hpp"

#include <gmock/gmock.h>

namespace boxcar::test {
namespace {

using namespace poker;

TEST(PotDivision, PaysHousesInPlaceOfChips) {
    using Paid = std::pair<Chips, std::size_t>;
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
    };
    for (const auto& [name, stakes, groups, chipsAndHouses] : cases) {
        const PotDivision division(stakes, groups, 2);
        std::vector<Paid> paid;
        for (const auto& payout : division.payouts())
            paid.emplace_back(payout.addChips, payout.houses.house.size());
        EXPECT_EQ(paid, chipsAndHouses) << name;
    }
}

} // namespace
} // namespace boxcar::test
