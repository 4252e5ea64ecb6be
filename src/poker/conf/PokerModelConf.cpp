/*
 * Looks up payout percentages by the exact number of participants, without falling back to a
 * neighbouring field size.
 */
#include "poker/conf/PokerModelConf.hpp"

#include <map>
#include <vector>

namespace boxcar::poker {

std::span<const int> PokerModelConf::winAmountPerc(int participants) {
    // Static, because the returned span points into these vectors after the call.
    static const std::map<int, std::vector<int>> SHARES = {
        {5, {55, 20, 5}},
        {8, {35, 25, 20}},
        {16, {26, 21, 16, 8}},
        {24, {17, 14, 10, 8, 6}},
        {32, {15, 13, 8, 5, 4, 3, 2}},
        {40, {13, 11, 9, 6, 4, 2}},
    };
    const auto shares = SHARES.find(participants);
    return shares == SHARES.end() ? std::span<const int>() : shares->second;
}

} // namespace boxcar::poker
